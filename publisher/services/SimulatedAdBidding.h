// SimulatedAdBidding: the in-process ad-bidding SDK. A bid answers after a short time with a
// response, or with an error when the SDK was not initialised, the slot is empty or a test asked
// for failures.
#pragma once

#include <string>

#include "publisher/services/AdBiddingService.h"
#include "publisher/services/ServiceScheduler.h"

namespace publisher {

class SimulatedAdBidding : public AdBiddingService {
public:
    static constexpr double kAnswerSeconds = 0.2;

    explicit SimulatedAdBidding(ServiceScheduler& scheduler) : scheduler(scheduler) {}

    void Initialize(const std::string& appId) override;
    void SetMediationNetwork(const std::string& network) override;
    void RequestInterstitialBid(const std::string& slotId, OnBid onSuccess, OnBidError onFailure) override;
    void RequestVideoBid(int width, int height, const std::string& slotId, OnBid onSuccess, OnBidError onFailure) override;
    void RequestBannerBid(int width, int height, const std::string& slotId, OnBid onSuccess, OnBidError onFailure) override;

    void FailNextBids(int count) { failuresLeft = count; }

private:
    void Answer(nlohmann::json request, OnBid onSuccess, OnBidError onFailure);
    // Why a bid fails ({code, message}), or null when it succeeds.
    nlohmann::json Refusal(const nlohmann::json& request);

    ServiceScheduler& scheduler;
    bool initialized = false;
    int failuresLeft = 0;
    int bidsMade = 0;
};

}  // namespace publisher
