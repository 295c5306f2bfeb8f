// RouteDashes: on a route line, has its trail drawn solid behind the plane of the same trip and
// dashed ahead of it; the trail finds the plane's place along itself whenever it is drawn.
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
    // The line has its destination by now, which tells whether that flight is this trip's.
    void Start() override;

private:
    engine::Ref<Jet> flight;
};

}  // namespace skyroutes
