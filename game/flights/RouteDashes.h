// RouteDashes: on a route line, keeps its trail solid behind the plane of the same trip and dashed
// ahead of it. The line draws the leg as a run from its oldest point to where its head comes to
// rest; the share of the leg's angle round the globe the plane has flown is the share of that run
// drawn solid.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"

namespace skyroutes {

class Jet;

class RouteDashes : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> trail;

    // The airport makes the trip's flight just before its line, so the world's last flight is
    // this line's flight when the line is made.
    void Awake() override;
    void LateUpdate() override;

private:
    // The share of the line behind the plane, 0 to 1; 1 once the flight is gone.
    float FlownShare() const;

    engine::Ref<Jet> line;
    engine::Ref<Jet> flight;
};

}  // namespace skyroutes
