// The small bootstraps on the SDK object: second analytics, social SDK and attribution.
#include <gtest/gtest.h>

#include "PublisherTest.h"
#include "publisher/config/AttributionComponent.h"
#include "publisher/config/ProgressionAnalyticsManager.h"
#include "publisher/config/SocialManager.h"
#include "publisher/services/ProgressionAnalyticsObject.h"
#include "publisher/services/SimulatedAttribution.h"
#include "publisher/services/SimulatedSocial.h"

namespace publisher::test {
namespace {

// Each test puts settings in place, adds one or more bootstrap components to a node named SDK and
// steps the app so that they can act. A bootstrap whose service is off must take itself off the
// node, and one whose service is on must bring that service up. The results are read from the
// calls the simulated services record and from where the nodes end up. Settings, and failures to
// be simulated, have to be in place before the component is added, because the component acts on
// them within the next steps.
class Bootstraps : public PublisherTest {
protected:
    // Settings come first, then the component, then two steps in which it can start and get its
    // first answers. A bootstrap may move its node out of the test scene in that time, so callers
    // look the node up again instead of relying on the scene.
    template <class T>
    void Add(const PeloraSDKSettings& settings) {
        UseSettings(settings);
        scene().CreateNode("SDK").AddComponent<T>();
        Step(2);
    }
    template <class T>
    bool Present() { return scene().Find("SDK")->GetComponent<T>() != nullptr; }
};

TEST_F(Bootstraps, EveryBootstrapRemovesItselfWhenItsServiceIsOff) {
    UseSettings(Off());
    engine::Node& sdk = scene().CreateNode("SDK");
    sdk.AddComponent<ProgressionAnalyticsManager>();
    sdk.AddComponent<SocialManager>();
    sdk.AddComponent<AttributionComponent>();
    Step(2);
    // The node itself stays and only its components go, so the removal does not take the SDK
    // object with it.
    EXPECT_TRUE(sdk.Components().empty());
    EXPECT_TRUE(Calls("progressionAnalytics").empty());
    EXPECT_TRUE(Calls("social").empty());
    EXPECT_TRUE(Calls("attribution").empty());
}

TEST_F(Bootstraps, TheSecondAnalyticsServiceGetsOneNamedObjectAndIsInitialised) {
    PeloraSDKSettings settings = Off();
    settings.ProgressionAnalytics = true;
    UseSettings(settings);
    // An analytics object already exists here, nested under a parent and on a node called GA. The
    // bootstrap must end with a single object under the service's own name, not add a second one
    // beside it.
    engine::Node& existing = scene().CreateNode("Holder").CreateChild("GA");
    existing.AddComponent<ProgressionAnalyticsObject>();
    scene().CreateNode("SDK").AddComponent<ProgressionAnalyticsManager>();
    Step(2);

    std::vector<ProgressionAnalyticsObject*> objects;
    // Both the test scene and the persistent scene are searched, because the object may have moved
    // between them. Looking in one alone could miss a duplicate left in the other.
    for (engine::Scene* s : {&scene(), &app.Scenes().PersistentScene()})
        for (const auto& root : s->Roots()) root->GetComponentsInChildren(objects, true);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->GetNode().Name(), ProgressionAnalyticsService::kObjectName);
    EXPECT_TRUE(services().ProgressionAnalytics().IsInitialized());
    EXPECT_EQ(Calls("progressionAnalytics", "Initialize").size(), 1u);
}

TEST_F(Bootstraps, WithoutAnObjectTheSecondAnalyticsServiceMakesOneThatOutlivesTheScene) {
    PeloraSDKSettings settings = Off();
    settings.ProgressionAnalytics = true;
    Add<ProgressionAnalyticsManager>(settings);
    // The search goes through all the app's scenes, since the object is expected in the persistent
    // scene and not in the one the bootstrap was added to.
    engine::Node* object = app.Scenes().Find(ProgressionAnalyticsService::kObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetScene(), &app.Scenes().PersistentScene());
    EXPECT_NE(object->GetComponent<ProgressionAnalyticsObject>(), nullptr);

    app.SetPaused(true);
    app.SetPaused(false);
    const auto sessions = Calls("progressionAnalytics", "OnSessionPaused");
    // One call for each change of state: the pause gives the first and the resume the second.
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0]["paused"], true);
    EXPECT_EQ(sessions[0]["dropped"], false);
}

TEST_F(Bootstraps, TheSocialSdkIsActivatedOnceInitialisedAndItsOverlayStopsGameTime) {
    PeloraSDKSettings settings = Off();
    settings.Social = true;
    Add<SocialManager>(settings);
    const auto activations = Calls("social", "ActivateApp");
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0]["dropped"], false);

    auto& social = Service<SimulatedSocial>(services().Social());
    // Hiding the game, as an overlay does, sets the time scale to 0, and showing it again brings
    // back 1.
    social.SimulateGameShown(false);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    social.SimulateGameShown(true);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(Bootstraps, AFailedSocialInitialisationIsLoggedAndNothingIsActivated) {
    PeloraSDKSettings settings = Off();
    settings.Social = true;
    UseSettings(settings);
    // The failure is armed before Add creates the component. Initialisation runs inside Add's two
    // steps, so arming it afterwards would be too late.
    Service<SimulatedSocial>(services().Social()).SetInitFails(true);
    Add<SocialManager>(settings);
    EXPECT_TRUE(Logged("SocialManager: the social SDK failed to initialise"));
    EXPECT_TRUE(Calls("social", "ActivateApp").empty());
}

TEST_F(Bootstraps, AttributionStartsWithTheSettingsTokenAndHearsEveryDeepLink) {
    PeloraSDKSettings settings = Off();
    settings.AttributionBasic = true;
    settings.attributionAppToken = "app-token";
    // launchUrl is static and must be set before the component starts, which reads it as the link
    // that opened the app. It is cleared right after Add and ahead of the first ASSERT, so a
    // failing test cannot return early and leave the link to later ones.
    AttributionComponent::launchUrl = "skyroutes://launch";
    Add<AttributionComponent>(settings);
    AttributionComponent::launchUrl.clear();

    const auto starts = Calls("attribution", "Start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["appToken"], "app-token");
    EXPECT_EQ(starts[0]["environment"], "production");
    EXPECT_TRUE(Service<SimulatedAttribution>(services().Attribution()).IsStarted());
    EXPECT_EQ(scene().Find("SDK"), nullptr);  // kept across loads
    engine::Node* sdk = app.Scenes().Find("SDK");
    ASSERT_NE(sdk, nullptr);

    sdk->GetComponent<AttributionComponent>()->OnDeepLinkActivated("skyroutes://promo?c=7");
    const auto links = Calls("attribution", "AppWillOpenUrl");
    // The launch link is forwarded first, without a call from the test, and the link that arrives
    // while running follows it.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]["url"], "skyroutes://launch");
    EXPECT_EQ(links[1]["url"], "skyroutes://promo?c=7");
}

TEST_F(Bootstraps, AttributionSetToStartByHandDoesNotStart) {
    PeloraSDKSettings settings = Off();
    settings.AttributionBasic = true;
    settings.attributionAppToken = "app-token";
    UseSettings(settings);
    engine::Node& sdk = scene().CreateNode("SDK");
    {
        // The batch covers both the adding of the component and the write to startManually, so the
        // flag is set by the time the component becomes active. Without it the component could
        // start before the assignment.
        engine::ActivationBatch batch;
        sdk.AddComponent<AttributionComponent>().startManually = true;
    }
    Step();
    EXPECT_TRUE(Calls("attribution", "Start").empty());
    EXPECT_FALSE(Service<SimulatedAttribution>(services().Attribution()).IsStarted());
}

}  // namespace
}  // namespace publisher::test
