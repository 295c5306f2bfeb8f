// SDKStarter: the start scene's start-up, disabled until the consent question is settled. It
// loads the loading scene in the background with its activation held, plays the intro for four
// seconds, then activates the SDK object (kept across scenes) and lets the loaded scene replace
// the start scene.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace publisher {

class SDKStarter : public engine::Component {
public:
    static constexpr int kLoadingSceneIndex = 1;
    static constexpr float kIntroSeconds = 4.0f;

    engine::Ref<engine::Node> peloraSDK;  // the SDK object, inactive in the scene
    engine::Ref<engine::Node> intro;
    std::shared_ptr<engine::AsyncOperation> asyncOperation;

    void Start() override;
    engine::Routine Starter();
    void InitializePeloraSDK();
};

}  // namespace publisher
