// AdInfo: what the ad-mediation SDK tells about one ad in its callbacks, with the waterfall that
// led to it (which networks were asked, how each answered and how long it took).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace publisher {

struct NetworkResponseInfo {
    std::string mediatedNetwork;
    std::string adLoadState;  // "AdLoaded", "FailedToLoad", "AdLoadNotAttempted"
    long latencyMillis = 0;
    std::map<std::string, std::string> credentials;
    std::string error;  // empty when the network answered without one
};

struct WaterfallInfo {
    std::string name;
    std::string testName;
    long latencyMillis = 0;
    std::vector<NetworkResponseInfo> networkResponses;
};

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "INTER", "REWARDED", "BANNER"
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars
    std::optional<WaterfallInfo> waterfallInfo;
};

}  // namespace publisher
