// The rate-us screen the façade opens: its start state, the stars, and when the store page opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PublisherAppTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/config/PeloraSDK.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/startup/RateUsView.h"

namespace skyroutes::test {
namespace {

class RateUs : public PublisherAppTest {
protected:
    publisher::RateUsView& Open() {
        publisher::PeloraSDK::OpenRateUsScreen();
        engine::Node* node = app.Scenes().ActiveScene().Find("RateUsView");
        EXPECT_NE(node, nullptr);
        Step();
        return *node->GetComponent<publisher::RateUsView>();
    }
    // The star button for n (1 to 5).
    static engine::Button& Star(publisher::RateUsView& view, int n) {
        return *view.enabledStars[static_cast<std::size_t>(n - 1)]->Parent()->GetComponent<engine::Button>();
    }
    static int LitStars(publisher::RateUsView& view) {
        int lit = 0;
        for (const auto& star : view.enabledStars) lit += star->ActiveSelf() ? 1 : 0;
        return lit;
    }
    static std::string StorePage() { return publisher::PeloraSDKSettings::LoadOrOff()->googlePlayLink; }
};

TEST_F(RateUs, OpensWithThreeStarsTheGamesNameAndItsIcon) {
    publisher::RateUsView& view = Open();
    EXPECT_EQ(LitStars(view), 3);
    EXPECT_EQ(view.gameNameText->GetText(), "Enjoying Skyroutes");
    EXPECT_EQ(view.appIcon->sprite, publisher::PeloraSDKSettings::LoadOrOff()->appIcon);
    EXPECT_FLOAT_EQ(view.rateValue, 3.0f);
}

TEST_F(RateUs, SubmittingOpensTheStorePageOnlyForMoreThanThreeStars) {
    const struct {
        int star;  // 0: none pressed
        bool opens;
    } cases[] = {{0, false}, {3, false}, {4, true}, {5, true}, {1, false}};
    for (const auto& c : cases) {
        engine::NullOpenUrlBackend::ClearOpened();
        publisher::RateUsView& view = Open();
        const engine::Ref<engine::Node> screen(view.GetNode());
        if (c.star) Star(view, c.star).Click();
        ASSERT_TRUE(view.submitButton->Click());
        Step();
        EXPECT_FALSE(screen) << c.star;
        EXPECT_EQ(engine::NullOpenUrlBackend::Opened(), c.opens ? std::vector<std::string>{StorePage()} : std::vector<std::string>{})
            << c.star;
    }
}

TEST_F(RateUs, StarTwoAfterStarFiveLeavesExactlyTwoStarsLit) {
    publisher::RateUsView& view = Open();
    Star(view, 5).Click();
    EXPECT_EQ(LitStars(view), 5);
    Star(view, 2).Click();
    EXPECT_EQ(LitStars(view), 2);
    EXPECT_TRUE(view.enabledStars[0]->ActiveSelf());
    EXPECT_TRUE(view.enabledStars[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(view.rateValue, 2.0f);
}

TEST_F(RateUs, CancelClosesWithoutOpeningAnything) {
    publisher::RateUsView& view = Open();
    const engine::Ref<engine::Node> screen(view.GetNode());
    Star(view, 5).Click();
    view.cancelButton->Click();
    Step();
    EXPECT_FALSE(screen);
    EXPECT_TRUE(engine::NullOpenUrlBackend::Opened().empty());
}

}  // namespace
}  // namespace skyroutes::test
