// PlanePictures: one picture of each tier's plane, for the fleet cards, the market and the intro,
// rendered from the model template "plane-N" itself, so the picture shows whatever the model is:
// seen three-quarters from the front and above, lit by one key light over the renderer's soft
// ambient, on a transparent background. Each is rendered the first time something draws it.
#pragma once

#include <string>

#include "engine/render/PictureStudio.h"

namespace skyroutes {

struct PlanePictures {
    static constexpr int kSize = 256;  // pixels a side: packed into the sprite atlas
    static constexpr float kMargin = 0.04f;

    static std::string Name(int tier) { return "plane-picture-" + std::to_string(tier); }
    // The shot of `tier`'s model.
    static engine::PictureStudio::Shot Shot(int tier);
    // Every tier's picture into the running application's texture library.
    static void Register();
};

}  // namespace skyroutes
