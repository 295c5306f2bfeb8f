// AdsLevelInfoModel: the ad counters of the current level, reported and replaced by the
// level-start report.
#pragma once

#include <cstdint>
#include <vector>

#include "publisher/ads/RewardedVideoData.h"

namespace publisher {

struct AdsLevelInfoModel {
    std::int32_t interstitialCalled = 0;     // requests through ShowInterstitial, shown or not
    std::int32_t interstitialsShow = 0;
    std::int32_t interstitialsComplete = 0;  // shown interstitials dismissed
    std::vector<RewardedVideoData> rewardedVideoData;  // one entry per video name, in order of first request
};

}  // namespace publisher
