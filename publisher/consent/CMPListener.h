// CMPListener: lives across scenes and reports each completed consent to the attribution service,
// with the record as compact JSON. The question is settled before the SDK object (and with it the
// attribution service) starts, so a report waits until the service is up rather than be dropped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "publisher/consent/TCData.h"

namespace publisher {

class CMPListener : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SendConsentEventToAttribution(std::int32_t version, const Pelora::CMP::TCData& data, bool isSuccess);

private:
    void SendPendingReports();

    engine::ListenerId listener = 0;
    std::vector<std::string> pendingReports;  // the record as it was at each completion
};

}  // namespace publisher
