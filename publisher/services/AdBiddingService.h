// AdBiddingService: the ad-bidding SDK that pre-bids an ad request and hands its answer to the
// mediation SDK as a local extra parameter. Answers arrive on the frame loop's thread.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace publisher {

class AdBiddingService {
public:
    // The local extra parameter keys the mediation integration reads a bid or its error from.
    static constexpr const char* kBidResponseKey = "bid_response";
    static constexpr const char* kBidErrorKey = "bid_error";
    // The name under which the mediation SDK is told apart from other ad networks.
    static constexpr const char* kMediationNetwork = "ad_mediation";

    using OnBid = std::function<void(const nlohmann::json& response)>;
    using OnBidError = std::function<void(const nlohmann::json& error)>;

    virtual ~AdBiddingService() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetMediationNetwork(const std::string& network) = 0;
    virtual void RequestInterstitialBid(const std::string& slotId, OnBid onSuccess, OnBidError onFailure) = 0;
    virtual void RequestVideoBid(int width, int height, const std::string& slotId, OnBid onSuccess, OnBidError onFailure) = 0;
    virtual void RequestBannerBid(int width, int height, const std::string& slotId, OnBid onSuccess, OnBidError onFailure) = 0;
};

}  // namespace publisher
