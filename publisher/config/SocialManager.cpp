// SocialManager: initialisation with its two callbacks. Neither touches the component, so they
// stay sound after it is gone.
#include "publisher/config/SocialManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "publisher/services/PublisherServices.h"

namespace publisher {

void SocialManager::Awake() {
    settings = PeloraSDKSettings::LoadOrOff();
    if (!settings->Social) {
        engine::Destroy(this);
        return;
    }
    SocialService& social = PublisherServices::Current().Social();
    if (social.IsInitialized()) social.ActivateApp();
    else social.Init(&SocialManager::OnInitComplete, &SocialManager::OnHideUnity);
}

void SocialManager::OnInitComplete() {
    SocialService& social = PublisherServices::Current().Social();
    if (social.IsInitialized()) social.ActivateApp();
    else engine::Log::Error("SocialManager: the social SDK failed to initialise");
}

void SocialManager::OnHideUnity(bool isGameShown) { engine::Time::timeScale = isGameShown ? 1.0f : 0.0f; }

}  // namespace publisher
