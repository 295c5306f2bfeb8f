// GlobeLook: one look the globe can wear: a material over the same sphere.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"

namespace skyroutes::content {

struct GlobeLook {
    const char* name;
    engine::Color color;  // multiplies the texture; its alpha is where a fade starts
    engine::MaterialKind kind;
    const char* texture = "earth";
};

}  // namespace skyroutes::content
