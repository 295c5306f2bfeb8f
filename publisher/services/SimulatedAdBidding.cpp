// SimulatedAdBidding: bid requests and their answers as service-call records.
#include "publisher/services/SimulatedAdBidding.h"

#include "engine/core/Log.h"
#include "publisher/services/RecordCall.h"

namespace publisher {

namespace {
// Answers bid requests in process, with no network. The three request methods only describe their
// format and size as JSON; Answer records the request, lets Refusal decide the outcome at once,
// and delivers it through the scheduler. Requests succeed only after Initialize has been given a
// non-empty app id.
constexpr const char* kService = "bidding";
}

void SimulatedAdBidding::Initialize(const std::string& appId) {
    RecordCall(kService, "Initialize", {{"appId", appId}});
    if (appId.empty()) {
        engine::Log::Error("AdBidding: no app id, the SDK does not start");
        return;
    }
    initialized = true;
}

void SimulatedAdBidding::SetMediationNetwork(const std::string& network) {
    RecordCall(kService, "SetMediationNetwork", {{"network", network}});
}

void SimulatedAdBidding::RequestInterstitialBid(const std::string& slotId, OnBid onSuccess, OnBidError onFailure) {
    Answer({{"format", "interstitial"}, {"slotId", slotId}}, std::move(onSuccess), std::move(onFailure));
}

void SimulatedAdBidding::RequestVideoBid(int width, int height, const std::string& slotId, OnBid onSuccess, OnBidError onFailure) {
    Answer({{"format", "video"}, {"width", width}, {"height", height}, {"slotId", slotId}}, std::move(onSuccess), std::move(onFailure));
}

void SimulatedAdBidding::RequestBannerBid(int width, int height, const std::string& slotId, OnBid onSuccess, OnBidError onFailure) {
    Answer({{"format", "banner"}, {"width", width}, {"height", height}, {"slotId", slotId}}, std::move(onSuccess), std::move(onFailure));
}

// The order matters: a request refused for missing initialisation or an empty slot does not use up
// a forced failure. After FailNextBids(2), the next two otherwise valid requests get NO_FILL and
// the third succeeds.
nlohmann::json SimulatedAdBidding::Refusal(const nlohmann::json& request) {
    if (!initialized) return {{"code", "NOT_INITIALIZED"}, {"message", "the SDK is not initialised"}};
    if (request["slotId"].get<std::string>().empty()) return {{"code", "INVALID_SLOT"}, {"message", "no slot id"}};
    if (failuresLeft > 0) {
        --failuresLeft;
        return {{"code", "NO_FILL"}, {"message", "no bid"}};
    }
    return nullptr;
}

void SimulatedAdBidding::Answer(nlohmann::json request, OnBid onSuccess, OnBidError onFailure) {
    RecordCall(kService, "RequestBid", request);
    nlohmann::json refusal = Refusal(request);
    const bool ok = refusal.is_null();
    // Only the chosen branch runs, so bidsMade counts successes alone: the first is "bid-1", and a
    // refusal leaves no gap in the numbers.
    nlohmann::json answer = ok ? nlohmann::json{{"slotId", request["slotId"]}, {"bidId", "bid-" + std::to_string(++bidsMade)}, {"pricePoint", "p1"}}
                               : std::move(refusal);
    // The outcome is already fixed, so an Initialize call during the wait does not rescue a
    // refused request. The lambda owns the answer and both callbacks, as the caller's are gone by
    // then.
    scheduler.After(kAnswerSeconds, [ok, answer = std::move(answer), onSuccess = std::move(onSuccess),
                                     onFailure = std::move(onFailure)] {
        if (ok && onSuccess) onSuccess(answer);
        if (!ok && onFailure) onFailure(answer);
    });
}

}  // namespace publisher
