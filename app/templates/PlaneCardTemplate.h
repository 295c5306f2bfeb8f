// PlaneCardTemplate: "Plane", a plane's card in the fleet list.
#pragma once

#include "engine/core/Node.h"

namespace skyroutes {

struct PlaneCardTemplate {
    static constexpr const char* kPath = "Plane";
    static constexpr float kWidth = 1000.0f;
    static constexpr float kHeight = 150.0f;

    // Root: ItemPlane; the ready view's child 1 holds the city name, the earnings view's child 0
    // is where coins start.
    static void Build(engine::Node& root);
};

}  // namespace skyroutes
