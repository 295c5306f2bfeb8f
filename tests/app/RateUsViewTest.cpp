// The rate-us screen the façade opens: its start state, the stars, and when the store page opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PublisherAppTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Text.h"
#include "publisher/config/PeloraSDK.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/startup/RateUsView.h"

namespace skyroutes::test {
namespace {

class RateUs : public PublisherAppTest {
protected:
    // Goes through the façade as the game does, then finds the screen by its node's name in the
    // active scene. The frame stepped before returning lets the new screen start up.
    publisher::RateUsView& Open() {
        publisher::PeloraSDK::OpenRateUsScreen();
        engine::Node* node = app.Scenes().ActiveScene().Find("RateUsView");
        EXPECT_NE(node, nullptr);
        Step();
        return *node->GetComponent<publisher::RateUsView>();
    }
    // The star button for n (1 to 5).
    static engine::Button& Star(publisher::RateUsView& view, int n) {
        // Stars are numbered from 1 but stored from 0, so star 5 is entry 4. The stored node is
        // the lit picture, and the button sits on its parent.
        return *view.enabledStars[static_cast<std::size_t>(n - 1)]->Parent()->GetComponent<engine::Button>();
    }
    static int LitStars(publisher::RateUsView& view) {
        int lit = 0;
        for (const auto& star : view.enabledStars) lit += star->ActiveSelf() ? 1 : 0;
        return lit;
    }
    // Read from the settings, so the tests follow whatever link is configured there.
    static std::string StorePage() { return publisher::PeloraSDKSettings::LoadOrOff()->googlePlayLink; }
};

TEST_F(RateUs, OpensWithThreeStarsTheGamesNameAndItsIcon) {
    publisher::RateUsView& view = Open();
    EXPECT_EQ(LitStars(view), 3);
    EXPECT_EQ(view.gameNameText->GetText(), "Enjoying Skyroutes");
    EXPECT_EQ(view.appIcon->sprite, publisher::PeloraSDKSettings::LoadOrOff()->appIcon);
    // The rating behind the stars must agree with the three that are lit, because a player may
    // submit without pressing any.
    EXPECT_FLOAT_EQ(view.rateValue, 3.0f);
}

TEST_F(RateUs, SubmittingOpensTheStorePageOnlyForMoreThanThreeStars) {
    // Submitting untouched counts as the three stars shown at the start, so 0 and 3 behave alike.
    // Four is the first rating that opens the page.
    const struct {
        int star;  // 0: none pressed
        bool opens;
    } cases[] = {{0, false}, {3, false}, {4, true}, {5, true}, {1, false}};
    for (const auto& c : cases) {
        // The record of opened pages is shared between rounds, so it is emptied to leave only what
        // this submission opens.
        engine::NullOpenUrlBackend::ClearOpened();
        publisher::RateUsView& view = Open();
        // Taken before the press, because submitting destroys the screen and view can't be used
        // afterwards. The Ref turns false once its node is gone.
        const engine::Ref<engine::Node> screen(view.GetNode());
        if (c.star) Star(view, c.star).Click();
        ASSERT_TRUE(view.submitButton->Click());
        Step();
        EXPECT_FALSE(screen) << c.star;
        // The whole list is compared, so opening the page twice would fail as well.
        EXPECT_EQ(engine::NullOpenUrlBackend::Opened(), c.opens ? std::vector<std::string>{StorePage()} : std::vector<std::string>{})
            << c.star;
    }
}

// Going down from five to two shows that a press also switches off the stars above it.
TEST_F(RateUs, StarTwoAfterStarFiveLeavesExactlyTwoStarsLit) {
    publisher::RateUsView& view = Open();
    Star(view, 5).Click();
    EXPECT_EQ(LitStars(view), 5);
    Star(view, 2).Click();
    EXPECT_EQ(LitStars(view), 2);
    // The count alone would accept any two stars; these checks pin it to the first two.
    EXPECT_TRUE(view.enabledStars[0]->ActiveSelf());
    EXPECT_TRUE(view.enabledStars[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(view.rateValue, 2.0f);
}

TEST_F(RateUs, CancelClosesWithoutOpeningAnything) {
    publisher::RateUsView& view = Open();
    const engine::Ref<engine::Node> screen(view.GetNode());
    // Five stars would open the store page on submit, so an empty list afterwards shows that
    // cancelling ignores the rating.
    Star(view, 5).Click();
    view.cancelButton->Click();
    Step();
    EXPECT_FALSE(screen);
    EXPECT_TRUE(engine::NullOpenUrlBackend::Opened().empty());
}

// Upright or on its side, at the smallest and the largest text: the panel lies on screen, its
// icon, name, ask, stars and buttons inside it and clear of each other, at a small phone's size.
TEST_F(RateUs, ThePanelHoldsItsPartsApartOnAPhoneHeldEitherWayAtEveryTextSize) {
    // Screen size and text scale are global, so the destructor puts both back however the test
    // ends, including an early return.
    struct Restore {
        ~Restore() {
            engine::Screen::SetSize(engine::Screen::kDefaultSize);
            engine::TextScale::Set(engine::TextScale::kDefaultPercent);
        }
    } restore;
    for (const engine::Vec2 size : {engine::Vec2(540.0f, 960.0f), engine::Vec2(1280.0f, 720.0f)}) {
        for (const int percent : {100, 150}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) + " at " +
                         std::to_string(percent) + " %");
            engine::Screen::SetSize(size);
            engine::TextScale::Set(percent);
            publisher::RateUsView& view = Open();
            engine::Node& root = view.GetNode();
            EXPECT_GE(engine::Canvas::RootOf(root)->ScaleFactor(), 0.5f);
            const engine::UiRect panel = engine::UiLayout::WorldRect(*root.Find("Panel"));
            // A rectangle that equals its own intersection with another lies wholly inside it. The
            // same check is used for each part within the panel.
            EXPECT_EQ(panel.Intersect(engine::UiLayout::WorldRect(root)), panel);
            std::vector<engine::UiRect> parts;
            for (const char* name : {"Icon", "Name", "Ask", "Stars", "Submit", "Cancel"}) {
                parts.push_back(engine::UiLayout::WorldRect(*root.Find(std::string("Panel/") + name)));
                EXPECT_EQ(parts.back().Intersect(panel), parts.back()) << name;
            }
            // Starting j after i checks each pair once, 15 pairs for the six parts. The numbers in
            // a failure message follow the order of the names above.
            for (std::size_t i = 0; i < parts.size(); ++i)
                for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].Overlaps(parts[j])) << i << " and " << j;
            // Removed at once, so that the next round's search by name can't find this screen,
            // laid out for the previous size.
            engine::DestroyImmediate(&root);
        }
    }
}

}  // namespace
}  // namespace skyroutes::test
