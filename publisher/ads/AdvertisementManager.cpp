// AdvertisementManager: the façade operations, the readiness queries and the pacing timer.
#include "publisher/ads/AdvertisementManager.h"

#include <random>

#include "engine/core/Time.h"
#include "publisher/config/RemoteConfigManager.h"
#include "publisher/config/RemoteConfigValues.h"
#include "publisher/services/PublisherServices.h"

namespace publisher {

void AdvertisementManager::ShowInterstitial(AdCallback OnStartAdEvent, AdCallback OnFinishAdEvent, AdCallback OnFailedAdEvent) {
    OnShowInterstitialEventHandler.Invoke(std::move(OnStartAdEvent), std::move(OnFinishAdEvent), std::move(OnFailedAdEvent));
}

void AdvertisementManager::ShowRewardedAd(AdCallback OnStartAdEvent, AdCallback OnFinishAdEvent, AdCallback OnFailedAdEvent,
                                          AdCallback OnFinishRewardedVideoWithSuccessEvent, std::string videoName) {
    OnShowRewardedVideoEventHandler.Invoke(std::move(OnStartAdEvent), std::move(OnFinishAdEvent), std::move(OnFailedAdEvent),
                                           std::move(OnFinishRewardedVideoWithSuccessEvent), std::move(videoName));
}

void AdvertisementManager::ShowBanner() { OnShowBannerEventHandler.Invoke(); }
void AdvertisementManager::HideBanner() { OnHideBannerEventHandler.Invoke(); }

bool AdvertisementManager::IsInterstitialdAdReady() {
    if (!settings || !settings->Mediation) return false;
    return PublisherServices::Current().Mediation().IsInterstitialReady(settings->mediationInterstitialAndroidAdUnit);
}

bool AdvertisementManager::IsRewardedAdReady() {
    if (!settings || !settings->Mediation) return false;
    return PublisherServices::Current().Mediation().IsRewardedAdReady(settings->mediationRewardedVideoAndroidAdUnit);
}

std::string AdvertisementManager::GenerateUserID() {
    // Not the game's seeded generator: a replayed seed must not give every start the same id, and
    // the id's draws must not shift the game's own random sequence.
    std::random_device device;
    std::mt19937_64 generator(device());
    std::uniform_int_distribution<int> digits(0, 9);
    std::string id(64, '0');
    for (char& digit : id) digit = static_cast<char>('0' + digits(generator));
    return id;
}

void AdvertisementManager::Awake() {
    settings = PeloraSDKSettings::LoadOrOff();
    // The remote values arrive once per run; the grace period starts then.
    RemoteConfigManager::OnRemoteConfigValuesReceived.Add([] { SetInterstitialTimer(RemoteConfigValues::int_grace_time); });
}

void AdvertisementManager::CalculateInterstitialTimer() {
    if (settings && settings->isIntGraceTime && InterstitialTimer > 0) {
        InterstitialTimer -= static_cast<double>(engine::Time::deltaTime);
        IsCanShowInterstital = false;
        return;
    }
    IsCanShowInterstital = true;
}

}  // namespace publisher
