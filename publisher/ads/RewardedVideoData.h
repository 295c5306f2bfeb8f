// RewardedVideoData: the counters of one rewarded video (by its name) within a level.
#pragma once

#include <cstdint>
#include <string>

namespace publisher {

struct RewardedVideoData {
    std::string rewardedVideoName;
    std::int32_t rewardedVideoCalled = 0;    // requests
    std::int32_t rewardedVideoShow = 0;      // shows
    std::int32_t rewardedVideoComplete = 0;  // rewards received
};

}  // namespace publisher
