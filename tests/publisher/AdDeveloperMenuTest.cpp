// The ad developer menu: opened by F9 or a long press in the corner, its buttons raising the ad
// façade's events, and the ads they ask for appearing through the ad manager.
#include "publisher/ads/AdDeveloperMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTestScene.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "publisher/ads/AdDeveloperMenuBuilder.h"

namespace publisher::test {
namespace {

using engine::Input;
using engine::Vec2;

class DeveloperMenu : public AdsTest {
protected:
    // The menu on a kept-across-loads SDK node, as the start-up leaves it.
    AdDeveloperMenu& BuildMenu(bool withAdManager, const PeloraSDKSettings& settings = AdSettings()) {
        // Comes before the SDK node is made, so the components added below find the settings in
        // place.
        Prepare(settings);
        engine::Node& sdk = scene().CreateNode("SDK");
        engine::KeepAcrossLoads(sdk);
        // Without the manager nothing answers the ad events, which leaves a test free to check the
        // silence or to add listeners of its own.
        if (withAdManager) sdk.AddComponent<AdMediationManager>();
        AdDeveloperMenu& menu = BuildAdDeveloperMenu(sdk);
        // Lets the start-up run before the test touches the menu. With mediation off the menu
        // removes itself, so the returned reference is of use only while mediation is on.
        Advance(1);
        return menu;
    }

    void PressKey(const char* key) {
        // Press and release are queued together, so the menu has to react to a key that goes down
        // and up before the next step.
        Input::PushKey(key, true);
        Input::PushKey(key, false);
        Step(2);
    }

    static std::string Status(const AdDeveloperMenu& menu) { return menu.status->GetText(); }
    // 20 units in from both edges, measured from the left and from the full height, so it stays in
    // the corner at other screen sizes too.
    static Vec2 Corner() { return {20, engine::Screen::Height() - 20}; }
    static Vec2 Middle() { return engine::Screen::Size() * 0.5f; }
};

TEST_F(DeveloperMenu, F9OpensAndClosesTheMenuAndSoDoesItsCloseButton) {
    AdDeveloperMenu& menu = BuildMenu(false);
    EXPECT_FALSE(menu.IsOpen());
    // A closed menu has no button to be found, so a lookup by handler name doubles as a check that
    // the panel is hidden.
    EXPECT_EQ(FindButton("AdDeveloperMenu.ShowInterstitial"), nullptr);

    PressKey("F9");
    ASSERT_TRUE(menu.IsOpen());
    for (const char* handler : {"AdDeveloperMenu.ShowInterstitial", "AdDeveloperMenu.ShowRewarded", "AdDeveloperMenu.ShowBanner",
                                "AdDeveloperMenu.HideBanner", "AdDeveloperMenu.Close"})
        EXPECT_NE(FindButton(handler), nullptr) << handler;

    ASSERT_TRUE(Tap("AdDeveloperMenu.Close"));
    EXPECT_FALSE(menu.IsOpen());
    // Opening again after the close button shows that the key and the button change the same
    // state: a key that kept its own would need a second press here.
    PressKey("F9");
    EXPECT_TRUE(menu.IsOpen());
    PressKey("F9");
    EXPECT_FALSE(menu.IsOpen());
}

TEST_F(DeveloperMenu, WithMediationOffTheMenuAndItsPanelGo) {
    PeloraSDKSettings settings = AdSettings();
    settings.Mediation = false;
    // The result is dropped on purpose, because the menu is expected to be gone by the time this
    // returns.
    BuildMenu(false, settings);
    PressKey("F9");
    // Looked up by name: the node itself must survive, and only the menu component and the panel
    // below it go.
    engine::Node* sdk = app.Scenes().Find("SDK");
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->GetComponent<AdDeveloperMenu>(), nullptr);
    EXPECT_EQ(sdk->ChildCount(), 0u);
}

// One way of pressing, and whether it should open the menu. `seconds` is the real length of each
// press, whatever the time scale.
struct PressCase {
    const char* name;
    bool inCorner;
    bool slidesOut;      // the finger leaves the corner halfway through
    int presses;         // one after another, each held for `seconds`
    float seconds;
    float timeScale;
    bool opens;
};

class DeveloperMenuPress : public DeveloperMenu, public ::testing::WithParamInterface<PressCase> {};

TEST_P(DeveloperMenuPress, OnlyALongEnoughPressInTheCornerOpensTheMenu) {
    const PressCase& c = GetParam();
    AdDeveloperMenu& menu = BuildMenu(false);
    // Zero stands for a frozen game; the press must be timed by a clock that ignores the scale, or
    // the menu could not be opened while paused.
    engine::Time::timeScale = c.timeScale;
    const Vec2 start = c.inCorner ? Corner() : Middle();
    for (int i = 0; i < c.presses; ++i) {
        Input::PushPointer(engine::PointerPhase::Down, start);
        // The press is split in halves so that the slide can happen in the middle. The finger
        // stays down throughout, so only its position changes.
        Advance(c.seconds / 2);
        if (c.slidesOut) Input::PushPointer(engine::PointerPhase::Move, Middle());
        Advance(c.seconds / 2);
        Input::PushPointer(engine::PointerPhase::Up, c.slidesOut ? Middle() : start);
        // Lets the release be seen before the next press begins; otherwise two presses could be
        // taken for one long one.
        Step(2);
    }
    // The scale is global, so it is put back before the check and doesn't reach the tests that
    // follow.
    engine::Time::timeScale = 1;
    EXPECT_EQ(menu.IsOpen(), c.opens);
}

// The needed time lies above 1.3 s and no higher than 1.6 s. Two presses of 1 s would pass it if
// they were added together, and the slide leaves the corner after 1.5 s of a 3 s press; neither
// opens the menu.
INSTANTIATE_TEST_SUITE_P(Presses, DeveloperMenuPress,
                         ::testing::Values(PressCase{"HeldInTheCorner", true, false, 1, 1.6f, 1, true},
                                           PressCase{"HeldWhileTheGameIsFrozen", true, false, 1, 1.6f, 0, true},
                                           PressCase{"LiftedTooSoon", true, false, 1, 1.3f, 1, false},
                                           PressCase{"TwoShortPressesDoNotAddUp", true, false, 2, 1.0f, 1, false},
                                           PressCase{"HeldElsewhere", false, false, 1, 3.0f, 1, false},
                                           PressCase{"SlidOutOfTheCorner", true, true, 1, 3.0f, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeveloperMenu, EachButtonRaisesItsFacadeEventAndShowsWhatCameBack) {
    AdDeveloperMenu& menu = BuildMenu(false);
    PressKey("F9");
    ASSERT_TRUE(Tap("AdDeveloperMenu.ShowBanner"));
    // With no listener the menu says so itself, instead of leaving the button without any visible
    // effect.
    EXPECT_EQ(Status(menu), "No ad manager is listening");

    // Stand-in listeners that answer each request the way a manager can.
    using Callback = AdvertisementManager::AdCallback;
    std::vector<std::string> raised;
    // Answers by failing, with the cooldown set below, so the menu has to explain the refusal.
    AdvertisementManager::OnShowInterstitialEventHandler.Add([&](Callback, Callback, Callback failed) {
        raised.push_back("interstitial");
        failed();
    });
    // Start, reward and finish are called in the order of a video watched to its end; the failure
    // callback stays unused.
    AdvertisementManager::OnShowRewardedVideoEventHandler.Add([&](Callback start, Callback finish, Callback, Callback reward, std::string name) {
        raised.push_back("rewarded " + name);
        start();
        reward();
        finish();
    });
    AdvertisementManager::OnShowBannerEventHandler.Add([&] { raised.push_back("show banner"); });
    AdvertisementManager::OnHideBannerEventHandler.Add([&] { raised.push_back("hide banner"); });
    AdvertisementManager::IsCanShowInterstital = false;
    // The remaining time is rounded up for display, so 12.3 reads as 13 s.
    AdvertisementManager::InterstitialTimer = 12.3;

    ASSERT_TRUE(Tap("AdDeveloperMenu.ShowInterstitial"));
    EXPECT_EQ(Status(menu), "No ad manager is listening\nInterstitial held back: 13 s of cooldown left");
    ASSERT_TRUE(Tap("AdDeveloperMenu.ShowRewarded"));
    // The status keeps the last four lines. Five have been written by now, so the oldest, about
    // the missing manager, has dropped out.
    EXPECT_EQ(Status(menu), "Interstitial held back: 13 s of cooldown left\nRewarded video showing\nReward earned\nRewarded video closed");
    ASSERT_TRUE(Tap("AdDeveloperMenu.ShowBanner"));
    ASSERT_TRUE(Tap("AdDeveloperMenu.HideBanner"));
    // The name passed with the rewarded request tells which place in the game asked for it; the
    // menu uses its own.
    EXPECT_EQ(raised, (std::vector<std::string>{"interstitial", "rewarded developer_menu", "show banner", "hide banner"}));
}

TEST_F(DeveloperMenu, TheInterstitialItAsksForAppearsAboveItAndClosesThroughTheAdManager) {
    AdDeveloperMenu& menu = BuildMenu(true);
    PressKey("F9");
    ASSERT_TRUE(Tap("AdDeveloperMenu.ShowInterstitial"));
    // The ad is given a frame to build its view before its close button is looked for.
    Step();

    engine::Button* close = FindButton("SimulatedAdMediation.CloseShownAd");
    ASSERT_NE(close, nullptr);
    EXPECT_GT(engine::Canvas::RootOf(close->GetNode())->sortOrder, kAdDeveloperMenuSortOrder);  // the ad's close button stays reachable
    EXPECT_EQ(Status(menu), "Interstitial showing");
    // The count of shown interstitials has gone up, so the request went through the ad manager and
    // did not just change the status text.
    EXPECT_EQ(AdvertisementManager::adsLevelInfoModel.interstitialsShow, 1);

    ASSERT_TRUE(Tap("SimulatedAdMediation.CloseShownAd"));
    Step();
    EXPECT_EQ(FindButton("SimulatedAdMediation.CloseShownAd"), nullptr);
    EXPECT_EQ(Status(menu), "Interstitial showing\nInterstitial closed");
    // Closing the ad leaves the menu open beneath it, ready for the next request.
    EXPECT_TRUE(menu.IsOpen());
}

TEST_F(DeveloperMenu, TheRewardedVideoAndTheBannerItAsksForAppearThroughTheAdManager) {
    AdDeveloperMenu& menu = BuildMenu(true);
    PressKey("F9");
    ASSERT_TRUE(Tap("AdDeveloperMenu.ShowRewarded"));
    // Runs a little past the time the reward needs, so that closing the video now counts as
    // watched and not as skipped.
    Advance(kRewardSeconds + 0.1);
    ASSERT_TRUE(Tap("SimulatedAdMediation.CloseShownAd"));
    EXPECT_EQ(Status(menu), "Rewarded video showing\nReward earned\nRewarded video closed");

    ASSERT_TRUE(Tap("AdDeveloperMenu.ShowBanner"));
    Step();
    // The banner's own button serves as the sign that it is on screen: present after showing, gone
    // after hiding.
    EXPECT_NE(FindButton("SimulatedAdMediation.ClickBanner"), nullptr);
    ASSERT_TRUE(Tap("AdDeveloperMenu.HideBanner"));
    Step();
    EXPECT_EQ(FindButton("SimulatedAdMediation.ClickBanner"), nullptr);
    // Again five lines in all, so "Rewarded video showing" has been pushed out and the four newest
    // remain.
    EXPECT_EQ(Status(menu), "Reward earned\nRewarded video closed\nBanner shown\nBanner hidden");
}

}  // namespace
}  // namespace publisher::test
