// PlaceholderScene: the scene the build opens until the game's own scenes exist: a canvas with a
// title and one button that counts taps.
#pragma once

#include "engine/core/Scene.h"

namespace skyroutes {

class PlaceholderScene {
public:
    static constexpr const char* kName = "Placeholder";
    static constexpr const char* kTapHandler = "Placeholder.Tap";

    static void Build(engine::Scene& scene);

private:
    static engine::Node& AddUiNode(engine::Node& parent, const char* name, engine::Vec2 anchoredPosition,
                                   engine::Vec2 size);
};

}  // namespace skyroutes
