// PartnersInfoController: a block of partner information under an expanded description, marked
// with the switch type it belongs to; what it shows is template data.
#pragma once

#include "engine/core/Component.h"
#include "publisher/consent/ToogleType.h"

namespace publisher {

class PartnersInfoController : public engine::Component {
public:
    ToogleType partnerType = ToogleType::Dedault;
};

}  // namespace publisher
