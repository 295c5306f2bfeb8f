// CMPListener: lives across scenes and reports each completed consent to the attribution service,
// with the record as compact JSON.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "publisher/consent/TCData.h"

namespace publisher {

class CMPListener : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    void SendConsentEventToAttribution(std::int32_t version, const Pelora::CMP::TCData& data, bool isSuccess);

private:
    engine::ListenerId listener = 0;
};

}  // namespace publisher
