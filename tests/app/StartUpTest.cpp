// The start scene as the app builds it: the consent question, then four seconds of intro while the
// loading scene waits, then the SDK object kept and the loading scene in.
#include <gtest/gtest.h>

#include <string>

#include "PublisherAppTest.h"
#include "app/templates/PublisherPictures.h"
#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiLayout.h"
#include "game/frame/SceneNames.h"
#include "publisher/consent/GDPRView.h"
#include "publisher/startup/IntroAnimationController.h"

namespace skyroutes::test {
namespace {

class StartUp : public PublisherAppTest {
protected:
    static constexpr float kTick = 0.01f;

    std::string SceneName() { return app.Scenes().ActiveScene().Name(); }
    engine::Node* Find(const char* path) { return app.Scenes().Find(path); }
    bool IntroShown() {
        engine::Node* intro = Find("Intro");
        return intro && intro->ActiveInHierarchy();
    }
    // Frames of 10 ms until `done` holds (or `limit` seconds pass); the seconds that took.
    template <class Done>
    double SecondsUntil(Done done, double limit = 10) {
        double seconds = 0;
        while (!done() && seconds < limit) {
            app.Step(kTick);
            seconds += kTick;
        }
        return seconds;
    }
};

TEST_F(StartUp, TheLoadingSceneIsNeverShownBeforeTheIntrosFourSecondsEnd) {
    const engine::Vec2 kStudioLogoSize{static_cast<float>(PublisherPictures::kStudioLogoWidth),
                                       static_cast<float>(PublisherPictures::kStudioLogoHeight)};
    app.Scenes().LoadScene(scenes::kStart);
    SecondsUntil([this] { return IntroShown(); });
    ASSERT_TRUE(IntroShown());
    EXPECT_EQ(engine::Time::targetFrameRate, publisher::IntroAnimationController::kFrameRate);
    const engine::Ref<engine::Node> studioLogo(Find("Intro/StudioLogoSlot/StudioLogo"));
    engine::Node* sdk = Find("PeloraSDK");
    ASSERT_NE(sdk, nullptr);

    const engine::Ref<engine::Node> sdkObject(sdk);
    bool studioLogoShown = false;  // at the size of its picture
    const double intro = SecondsUntil([&] {
        if (SceneName() != scenes::kStart) return true;
        EXPECT_TRUE(IntroShown());
        EXPECT_FALSE(sdkObject->ActiveSelf());  // its services wait for the end of the intro
        studioLogoShown = studioLogoShown || (studioLogo->ActiveSelf() && studioLogo->Rect()->sizeDelta == kStudioLogoSize);
        return false;
    });
    EXPECT_EQ(SceneName(), scenes::kLoading);
    EXPECT_TRUE(studioLogoShown);
    EXPECT_FALSE(studioLogo);  // gone with the start scene
    EXPECT_GE(intro, 4.0);
    EXPECT_LE(intro, 4.0 + 3 * kTick);
    EXPECT_EQ(app.Scenes().PersistentScene().Find("PeloraSDK"), sdkObject.Get());
    EXPECT_TRUE(sdkObject->ActiveInHierarchy());
    EXPECT_NE(app.Scenes().PersistentScene().Find("CMP"), nullptr);
    EXPECT_NE(app.Scenes().PersistentScene().Find("CMPListener"), nullptr);
    EXPECT_EQ(Find("Intro"), nullptr);  // gone with the start scene
}

// On a screen on its side the studio's logo, sized by its picture as it shows, stands under the
// game's logo, left of the cards, on screen.
TEST_F(StartUp, OnALandscapeScreenTheStudioLogoStandsUnderTheGamesLogo) {
    engine::Screen::SetSize({1280.0f, 720.0f});
    app.Scenes().LoadScene(scenes::kStart);
    SecondsUntil([this] { return IntroShown() && Find("Intro/StudioLogoSlot/StudioLogo")->ActiveSelf(); });
    app.Step(kTick);
    ASSERT_TRUE(IntroShown());
    const engine::UiRect studio = engine::UiLayout::WorldRect(*Find("Intro/StudioLogoSlot/StudioLogo"));
    const engine::UiRect logo = engine::UiLayout::WorldRect(*Find("Intro/LogoSlot"));
    const engine::UiRect cards = engine::UiLayout::WorldRect(*Find("Intro/Cards"));
    const engine::UiRect screen = engine::UiLayout::WorldRect(*Find("Intro"));
    const float middle = (studio.min.x + studio.max.x) / 2.0f;
    EXPECT_GT(middle, logo.min.x);
    EXPECT_LT(middle, logo.max.x);
    EXPECT_LE(studio.max.y, logo.min.y);
    EXPECT_LT(studio.max.x, cards.min.x);
    EXPECT_GE(studio.min.y, screen.min.y);
    EXPECT_GE(studio.min.x, screen.min.x);
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
}

TEST_F(StartUp, InTheUnionTheConsentQuestionComesFirstAndAnsweringItStartsTheIntro) {
    const publisher::test::ScopedLocale germany("de_DE.UTF-8");
    app.Scenes().LoadScene(scenes::kStart);
    SecondsUntil([this] { return Find("GDPRView") != nullptr; });
    engine::Node* screens = Find("GDPRView");
    ASSERT_NE(screens, nullptr);
    SecondsUntil([] { return false; }, 5);
    EXPECT_FALSE(IntroShown());
    EXPECT_EQ(Find("PeloraSDK")->ActiveSelf(), false);

    screens->GetComponent<publisher::GDPRView>()->acceptWelcomePageButton->Click();
    const double wait = SecondsUntil([this] { return SceneName() == scenes::kLoading; });
    EXPECT_GE(wait, 4.0);
    EXPECT_EQ(RecordOnDisk()["IsAlreadyAsked"], true);
}

}  // namespace
}  // namespace skyroutes::test
