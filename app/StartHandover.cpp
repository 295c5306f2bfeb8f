/*
 * Marks the SDK object, if set, to outlive this scene before asking for the next one.
 */
#include "app/StartHandover.h"

#include "engine/core/Application.h"

namespace skyroutes {

void StartHandover::Start() {
    if (sdkObject) {
        engine::KeepAcrossLoads(*sdkObject);
        sdkObject->SetActive(true);
    }
    engine::Application::Current().Scenes().LoadScene(kLoadingSceneIndex);
}

}  // namespace skyroutes
