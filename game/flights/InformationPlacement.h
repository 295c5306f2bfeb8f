// InformationPlacement: keeps an airport's information panel on the side of its pin away from the
// airport the leg starts at (the one whose plane is picked, or the one a bound flight left), so the
// panel never covers the route and the plane coming in along it. The panel's screen anchor does
// the placing; this names the airport to keep clear of.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/ScreenAnchor.h"

namespace skyroutes {

class AirPort;

class InformationPlacement : public engine::Component {
public:
    engine::Ref<AirPort> airport;
    engine::Ref<engine::ScreenAnchor> anchor;  // on the panel's plate

    void LateUpdate() override;

private:
    // The node of the leg's start, or null when there is none to keep clear of.
    engine::Node* Departure() const;
};

}  // namespace skyroutes
