// SDKStarter: the SDK object's components start only after the consent question and the intro.
#include "publisher/startup/SDKStarter.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace publisher {

// Sets the background load going, then hands over to the Starter coroutine, which waits out the
// intro and ends in InitializePeloraSDK; asyncOperation carries the held scene from here to there.
void SDKStarter::Start() {
    if (intro) intro->SetActive(false);
    asyncOperation = engine::Application::Current().Scenes().LoadSceneAsync(kLoadingSceneIndex);
    asyncOperation->allowSceneActivation = false;
    StartCoroutine(Starter(), "Starter");
}

engine::Routine SDKStarter::Starter() {
    if (intro) intro->SetActive(true);
    co_await engine::WaitForSeconds(kIntroSeconds);
    if (intro) intro->SetActive(false);
    InitializePeloraSDK();
}

void SDKStarter::InitializePeloraSDK() {
    if (peloraSDK) {
        peloraSDK->SetActive(true);
        engine::KeepAcrossLoads(*peloraSDK);
    } else {
        engine::Log::Error("SDKStarter: no SDK object is set, the publisher services do not start");
    }
    // Runs even without an SDK object, or the held scene would never appear, and comes after
    // KeepAcrossLoads so the SDK object is kept before the scenes change.
    if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

}  // namespace publisher
