// ProgressionAnalyticsManager: one service object, found in the loaded scenes or made. This build
// runs on no iOS device, so no tracking authorisation is asked before initialising.
#include "publisher/config/ProgressionAnalyticsManager.h"

#include "engine/core/Application.h"
#include "publisher/services/ProgressionAnalyticsObject.h"
#include "publisher/services/PublisherServices.h"

namespace publisher {

namespace {
ProgressionAnalyticsObject* FindIn(const engine::Scene& scene) {
    for (const auto& root : scene.Roots())
        if (auto* found = root->GetComponentInChildren<ProgressionAnalyticsObject>(true)) return found;
    return nullptr;
}
}  // namespace

void ProgressionAnalyticsManager::Start() {
    settings = PeloraSDKSettings::LoadOrOff();
    if (!settings->ProgressionAnalytics) {
        engine::Destroy(this);
        return;
    }
    EnsureServiceObject();
    PublisherServices::Current().ProgressionAnalytics().Initialize();
}

void ProgressionAnalyticsManager::EnsureServiceObject() {
    engine::SceneManager& scenes = engine::Application::Current().Scenes();
    ProgressionAnalyticsObject* object = FindIn(scenes.ActiveScene());
    if (!object) object = FindIn(scenes.PersistentScene());
    if (!object) {
        engine::Node& node = scenes.ActiveScene().CreateNode(ProgressionAnalyticsService::kObjectName);
        object = &node.AddComponent<ProgressionAnalyticsObject>();
        node.SetActive(true);
    }
    object->GetNode().SetName(ProgressionAnalyticsService::kObjectName);
}

}  // namespace publisher
