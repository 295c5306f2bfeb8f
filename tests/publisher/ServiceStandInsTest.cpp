// The stand-in services' own rules: the scheduler's ticks, the services' frame hook going with
// them, and the simulated ad network refusing what the real kind refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdsTestScene.h"
#include "publisher/services/PublisherServices.h"
#include "publisher/services/ServiceScheduler.h"

namespace publisher::test {
namespace {

// These tests drive the scheduler and the simulated ad network directly, without the managers that
// normally sit on top. The scheduler is ticked by hand with fixed time steps, while the other
// tests let the app's frames move time on. Ad requests answer through listeners after a delay, so
// each test registers its listeners first, then starts the SDK, requests ads and advances past the
// latency before checking.
TEST(ServiceScheduler, WorkRunsWhenDueAndWorkAddedWhileTickingWaitsForTheNextTick) {
    ServiceScheduler scheduler;
    std::vector<std::string> ran;
    scheduler.After(1.0, [&] { ran.push_back("late"); });
    scheduler.After(0, [&] {
        ran.push_back("now");
        scheduler.After(0, [&] { ran.push_back("added"); });
    });
    const auto cancelled = scheduler.After(0, [&] { ran.push_back("cancelled"); });
    int ticks = 0;
    // A tick callback stays registered while it returns true. This one returns true at 1 and 2 and
    // false at 3, so the fourth tick below no longer calls it and the count stays at 3.
    scheduler.EveryTick([&] { return ++ticks < 3; });
    scheduler.Cancel(cancelled);

    scheduler.Tick(0.5);
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    scheduler.Tick(0.5);
    // The clock is now at 1.0, so "late" is due. It runs ahead of "added", which was due sooner
    // but registered later.
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "late", "added"}));
    scheduler.Tick(0.5);
    scheduler.Tick(0.5);
    EXPECT_EQ(ticks, 3);
    EXPECT_DOUBLE_EQ(scheduler.Now(), 2.0);
}

class ServicesLifetime : public PublisherTest {};

// A tick left behind would reach the freed scheduler and run its work again.
TEST_F(ServicesLifetime, ServicesThatGoTakeTheirFrameTickWithThem) {
    UseSettings(Off());
    auto services = std::make_unique<PublisherServices>();
    int ticks = 0;
    // The result is true on each call, so this callback never unregisters itself. Only the end of
    // its services can stop the count.
    services->Scheduler().EveryTick([&] { return ++ticks > 0; });
    Step();
    // Proves that the frame hook was connected; otherwise the unchanged count at the end would
    // show nothing.
    ASSERT_EQ(ticks, 1);
    services.reset();
    Step(3);
    EXPECT_EQ(ticks, 1);
}

class AdNetwork : public AdsTest {};

TEST_F(AdNetwork, WithoutAnSdkKeyTheSdkNeverStartsAndLoadsFail) {
    Prepare(AdSettings());
    SimulatedAdMediation& network = Network();
    std::vector<std::string> failures;
    network.interstitial.loadFailed.Add([&](const std::string&, const AdError& e) { failures.push_back(std::string(AdErrorCodeName(e.code))); });
    network.InitializeSdk();
    // The load is accepted although the SDK did not start, and its failure comes through the
    // listener, so a caller waiting for an answer is not left hanging.
    network.LoadInterstitial("inter-unit");
    Advance(1);
    EXPECT_FALSE(network.IsInitialized());
    EXPECT_TRUE(Logged("AdMediation: no SDK key, the SDK does not start"));
    EXPECT_EQ(failures, std::vector<std::string>{"AdLoadFailed"});
}

TEST_F(AdNetwork, ShowsAreRefusedWhenNothingIsLoadedOrAnotherAdIsOnScreen) {
    Prepare(AdSettings());
    SimulatedAdMediation& network = Network();
    std::vector<std::string> failures;
    network.interstitial.displayFailed.Add(
        [&](const std::string&, const AdError& e, const AdInfo&) { failures.push_back(std::string(AdErrorCodeName(e.code))); });
    network.rewarded.displayFailed.Add(
        [&](const std::string&, const AdError& e, const AdInfo&) { failures.push_back(std::string(AdErrorCodeName(e.code))); });
    network.SetSdkKey("key");
    network.InitializeSdk();
    Advance(0.2);

    // Nothing is loaded yet, so this show gives the first expected failure, FullscreenAdNotReady.
    network.ShowInterstitial("inter-unit");
    network.LoadInterstitial("inter-unit");
    network.LoadRewardedAd("rv-unit");
    Advance(kLatency + 0.1);
    network.ShowInterstitial("inter-unit");
    // The rewarded ad is loaded, but the interstitial shown just before holds the screen. Both
    // formats report into the same list, which fixes the order of the two refusals.
    network.ShowRewardedAd("rv-unit");
    Step();

    EXPECT_EQ(failures, (std::vector<std::string>{"FullscreenAdNotReady", "FullscreenAdAlreadyShowing"}));
    EXPECT_TRUE(network.IsRewardedAdReady("rv-unit"));  // the refused ad stays loaded
    network.CloseShownAd();
    EXPECT_FALSE(network.IsInterstitialReady("inter-unit"));  // a shown ad is used up
}

TEST_F(AdNetwork, AFillRateOfZeroNeverFills) {
    PeloraSDKSettings settings = AdSettings();
    settings.simulatedAdFillRate = 0;
    Prepare(settings);
    SimulatedAdMediation& network = Network();
    int failures = 0;
    // The comparison adds 1 only for NoFill, so a load that failed for another reason would leave
    // the total short of 20.
    network.rewarded.loadFailed.Add([&](const std::string&, const AdError& e) { failures += e.code == AdErrorCode::NoFill; });
    network.SetSdkKey("key");
    network.InitializeSdk();
    Advance(0.2);
    for (int i = 0; i < 20; ++i) {
        network.LoadRewardedAd("rv-unit");
        // Waiting slightly longer than the latency lets each load answer before the next one is
        // requested.
        Advance(kLatency + 0.05);
    }
    EXPECT_EQ(failures, 20);
    EXPECT_FALSE(network.IsRewardedAdReady("rv-unit"));
}

}  // namespace
}  // namespace publisher::test
