// PlaceholderScene: a bare scene for checking the automation interface end to end: a canvas with
// a title and one button that counts taps in the store.
#pragma once

#include "engine/core/Scene.h"

namespace skyroutes {

class PlaceholderScene {
public:
    static constexpr const char* kName = "Placeholder";
    static constexpr const char* kTapHandler = "Placeholder.Tap";

    static void Build(engine::Scene& scene);

};

}  // namespace skyroutes
