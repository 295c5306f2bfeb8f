// The remote-configuration stand-in on its own: the cache, throttling that outlasts one answer,
// and the value layers.
#include "publisher/services/SimulatedRemoteConfig.h"

#include <gtest/gtest.h>

#include <optional>

#include "LoopbackServer.h"
#include "PublisherTest.h"

namespace publisher::test {
namespace {

// These tests run the simulated remote configuration against a local HTTP server whose answer and
// hit count they control. Use puts the server's address into the settings and returns the service,
// and Fetch turns the asynchronous call into one that steps the app until the answer is there. The
// hit count tells an answer from the server apart from one given locally. Fetched values stay
// invisible until ActivateAsync has finished, so the value tests go through fetch, activation and
// reading in that order.
class RemoteConfigStandIn : public PublisherTest {
protected:
    SimulatedRemoteConfig& Use(const std::string& url) {
        PeloraSDKSettings settings = Off();
        settings.remoteConfigUrl = url;
        UseSettings(settings);
        return Service<SimulatedRemoteConfig>(services().RemoteConfig());
    }

    // The task of one fetch, once it answered.
    std::optional<FetchTask> Fetch(SimulatedRemoteConfig& remote, double cacheSeconds) {
        std::optional<FetchTask> answer;
        remote.FetchAsync(cacheSeconds, [&](const FetchTask& task) { answer = task; });
        StepUntil([&] { return answer.has_value(); });
        return answer;
    }
};

TEST_F(RemoteConfigStandIn, AYoungEnoughFetchIsAnsweredFromTheCacheAndZeroAlwaysAsksTheServer) {
    LoopbackServer server({{"/rc", 200, R"({"a": "1"})"}});
    SimulatedRemoteConfig& remote = Use(server.Url("/rc"));

    ASSERT_FALSE(Fetch(remote, 0)->isFaulted);
    // An hour of allowed age accepts the fetch made a moment ago, so the hit count stays at 1.
    // With an age of 0 the next fetch goes to the server and makes it 2.
    ASSERT_FALSE(Fetch(remote, 3600)->isFaulted);
    EXPECT_EQ(server.Hits(), 1);
    ASSERT_FALSE(Fetch(remote, 0)->isFaulted);
    EXPECT_EQ(server.Hits(), 2);
}

TEST_F(RemoteConfigStandIn, AThrottledServiceRefusesWithoutAskingUntilTheThrottleEnds) {
    LoopbackServer server({{"/rc", 429, "{}"}});
    SimulatedRemoteConfig& remote = Use(server.Url("/rc"));

    EXPECT_TRUE(Fetch(remote, 0)->isFaulted);
    // A copy, kept so that the end of this first throttle can be compared with the later one.
    const ConfigInfo first = remote.Info();
    EXPECT_EQ(first.lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_TRUE(Fetch(remote, 0)->isFaulted);
    // Still one hit: the second fetch was refused locally, while the 429 answer to the first was
    // in force.
    EXPECT_EQ(server.Hits(), 1);

    // Moves the clock one second past the throttle instead of waiting for it. The next fetch
    // reaches the server, gets another 429 and so sets a later end time.
    engine::Clock::AddOffset(SimulatedRemoteConfig::kThrottleSeconds + 1);
    EXPECT_TRUE(Fetch(remote, 0)->isFaulted);
    EXPECT_EQ(server.Hits(), 2);
    EXPECT_GT(remote.Info().throttledEndTime, first.throttledEndTime);
}

TEST_F(RemoteConfigStandIn, FetchedValuesWaitForActivationAndDefaultsFillTheRest) {
    LoopbackServer server({{"/rc", 200, R"({"speed": 2.5, "name": "remote", "on": true, "nothing": null})"}});
    SimulatedRemoteConfig& remote = Use(server.Url("/rc"));
    remote.SetDefaults({{"speed", 1.0}, {"only_default", std::string("d")}, {"ratio", 0.1f}});

    ASSERT_FALSE(Fetch(remote, 0)->isFaulted);
    // The server's 2.5 has been fetched but not activated, so the default 1.0 still answers, as
    // the text "1".
    EXPECT_EQ(remote.GetValue("speed").text, "1");
    EXPECT_EQ(remote.GetValue("speed").source, ValueSource::Default);

    std::optional<bool> changed;
    remote.ActivateAsync([&](bool c) { changed = c; });
    ASSERT_TRUE(StepUntil([&] { return changed.has_value(); }));
    EXPECT_TRUE(*changed);
    EXPECT_EQ(remote.GetValue("speed").DoubleValue(), 2.5);
    EXPECT_EQ(remote.GetValue("speed").source, ValueSource::Remote);
    EXPECT_TRUE(remote.GetValue("on").BooleanValue());
    // A JSON null becomes empty text.
    EXPECT_EQ(remote.GetValue("nothing").text, "");
    EXPECT_EQ(remote.GetValue("only_default").text, "d");
    EXPECT_EQ(remote.GetValue("ratio").text, "0.1");  // a float default keeps its short form
    // A key with neither a remote value nor a default still gives a value object, marked as
    // Static.
    EXPECT_EQ(remote.GetValue("unknown").source, ValueSource::Static);

    changed.reset();
    remote.ActivateAsync([&](bool c) { changed = c; });
    ASSERT_TRUE(StepUntil([&] { return changed.has_value(); }));
    EXPECT_FALSE(*changed);  // nothing newer to activate
}

}  // namespace
}  // namespace publisher::test
