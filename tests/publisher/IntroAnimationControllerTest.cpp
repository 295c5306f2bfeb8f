// The intro: the card cascade with its shortening waits and eased moves, the logo's rise and fade,
// the studio logo only when the settings ask for it, and the frame rate it asks for.
#include "publisher/startup/IntroAnimationController.h"

#include <gtest/gtest.h>

#include <string>

#include "PublisherTest.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"

namespace publisher::test {
namespace {

// Steps the intro through simulated time and compares card positions, logo alpha and node states
// at chosen moments. Build() prepares an inactive node tree with short known durations, and each
// test that uses it then activates the root, which starts the intro. The expected moments are sums
// of the shortening card waits, so changing a duration here shifts the times the tests advance by.
class Intro : public PublisherTest {
protected:
    static constexpr float kDuration = 0.5f;
    static constexpr float kDelay = 0.3f;
    static constexpr float kFade = 0.6f;

    void Build(bool studioLogo) {
        PeloraSDKSettings settings = Off();
        settings.StudioLogo = studioLogo;
        settings.studioLogoSprite = "studio";
        UseSettings(settings);
        root = &scene().CreateNode("Intro");
        // Inactive while the component and its fields are filled in, because activation starts the
        // intro and it would otherwise run with missing cards and logos.
        root->SetActive(false);
        root->AddComponent<engine::Canvas>();
        intro = &root->AddComponent<IntroAnimationController>();
        intro->cardMoveDuration = kDuration;
        intro->cardMoveDelay = kDelay;
        intro->logoAppearenceDuration = kFade;
        for (int i = 0; i < 3; ++i) {
            engine::Node& card = root->CreateChild("Card" + std::to_string(i));
            // CardY() reads the position through the rect, so each card needs one before the first
            // check.
            card.EnsureRect();
            intro->cards.push_back(card);
        }
        intro->logo = root->CreateChild("Logo").AddComponent<engine::Image>();
        intro->studioLogo = root->CreateChild("Studio").AddComponent<engine::Image>();
        intro->eyeBlink = root->CreateChild("Blink");
        // Gives the studio sprite a known size of 320 by 160, which the size check relies on.
        engine::TextureLibrary::Current().Register("studio", engine::PixelImage(320, 160));
        engine::Time::SetTargetFrameRate(60);
        Step();  // a frame time for the first steps to use
    }
    float CardY(int i) { return intro->cards[static_cast<std::size_t>(i)]->Rect()->anchoredPosition.y; }
    engine::Node& Logo() { return intro->logo->GetNode(); }

    engine::Node* root = nullptr;
    IntroAnimationController* intro = nullptr;
};

// At 0.25 the first smoothstep gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, and the second turns
// that into 0.0656128. Inputs outside 0 to 1 are clamped.
TEST_F(Intro, TheEaseIsASmoothstepOfASmoothstep) {
    const struct {
        float t, eased;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.0656128f}, {0.5f, 0.5f}, {0.75f, 0.9343872f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(IntroAnimationController::Ease(c.t), c.eased, 1e-6f) << c.t;
}

TEST_F(Intro, CardsRiseOneAfterAnotherWithEachWaitShorterAndLandOnTheirPlaces) {
    Build(false);
    root->SetActive(true);
    EXPECT_EQ(engine::Time::targetFrameRate, IntroAnimationController::kFrameRate);
    // The first card took its first step at once, by one frame's time.
    EXPECT_NEAR(CardY(0), -2000.0f + 2000.0f * IntroAnimationController::Ease(kFrame / kDuration), 1e-3f);
    EXPECT_EQ(CardY(1), -2000.0f);
    Advance(0.2);
    // At 0.2 s the move is 0.4 through; the ease turns that into about 0.284, so the card is near
    // -1431, plus the one frame taken at the start.
    EXPECT_NEAR(CardY(0), -2000.0f + 2000.0f * IntroAnimationController::Ease((0.2f + kFrame) / kDuration), 1.0f);
    EXPECT_EQ(CardY(1), -2000.0f);  // its wait is 0.3 - 0.04 s
    Advance(0.1);
    // 0.3 s is past the second card's 0.26 s wait but short of the third's 0.26 + 0.22 = 0.48 s.
    EXPECT_GT(CardY(1), -2000.0f);
    EXPECT_EQ(CardY(2), -2000.0f);  // then 0.3 - 0.08 s more
    Advance(0.2);
    EXPECT_GT(CardY(2), -2000.0f);
    Advance(1.0);
    // The cards end 40 units apart, at 0, -40 and -80.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CardY(i), -40.0f * static_cast<float>(i)) << i;
}

TEST_F(Intro, TheLogoRisesAndFadesInAfterTheCardsThenTheEyeBlinks) {
    Build(false);
    root->SetActive(true);
    // The waits: 0.26 + 0.22 + 0.18 for the cards, then 0.25.
    Advance(0.85);
    // The waits add up to 0.91 s, so the logo is still hidden at 0.85 s and barely into its fade
    // at 0.95 s.
    EXPECT_FALSE(Logo().ActiveSelf());
    Advance(0.1);
    ASSERT_TRUE(Logo().ActiveSelf());
    EXPECT_LT(intro->logo->GetAlpha(), 0.2f);
    EXPECT_GT(Logo().Rect()->anchoredPosition.y, -20.0f);
    EXPECT_FALSE(intro->eyeBlink->ActiveSelf());
    Advance(kFade / 2);
    // The fade is about 0.34 s into its 0.6 s here, slightly past half, hence the wide tolerance.
    EXPECT_NEAR(intro->logo->GetAlpha(), 0.5f, 0.15f);
    Advance(kFade);
    EXPECT_EQ(intro->logo->GetAlpha(), 1.0f);
    EXPECT_EQ(Logo().Rect()->anchoredPosition, engine::Vec2(0.0f, 0.0f));
    EXPECT_TRUE(intro->eyeBlink->ActiveSelf());
}

TEST_F(Intro, WithTheStudioLogoOffItStaysHiddenForTheWholeIntro) {
    Build(false);
    root->SetActive(true);
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Step();
        // Checked on each frame, since a check at the end would miss a brief flash.
        ASSERT_FALSE(intro->studioLogo->GetNode().ActiveSelf()) << frame;
    }
}

TEST_F(Intro, WithTheStudioLogoOnItFadesInAtItsPicturesSize) {
    Build(true);
    root->SetActive(true);
    Advance(0.95);
    ASSERT_TRUE(intro->studioLogo->GetNode().ActiveSelf());
    EXPECT_LT(intro->studioLogo->GetAlpha(), 0.2f);
    Advance(1);
    EXPECT_EQ(intro->studioLogo->sprite, "studio");
    EXPECT_EQ(intro->studioLogo->GetNode().Rect()->sizeDelta, engine::Vec2(320.0f, 160.0f));
    EXPECT_EQ(intro->studioLogo->GetAlpha(), 1.0f);
}

TEST_F(Intro, SwitchingTheIntroOffStopsItAndSwitchingItOnStartsAgainFromTheBottom) {
    Build(false);
    root->SetActive(true);
    Advance(0.3);
    root->SetActive(false);
    // At 0.3 s the first card is still inside its 0.5 s move, so a routine that kept running would
    // change this value.
    const float stopped = CardY(0);
    Advance(1);
    EXPECT_EQ(CardY(0), stopped);
    root->SetActive(true);
    // The first step runs at once on activation, so the card is already slightly above -2000.
    EXPECT_LT(CardY(0), -1900.0f);
    EXPECT_FALSE(Logo().ActiveSelf());
}

}  // namespace
}  // namespace publisher::test
