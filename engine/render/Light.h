// Light: a directional light shining along its node's forward axis, with a colour and intensity.
// It shines in the views of the cameras that draw any layer of its culling mask, so that two
// scenes far apart (the globe and the hangar) can each have a light of their own.
#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: shines for cameras drawing layer n

    // Whether it shines in the view of a camera that draws the layers of `cameraMask`.
    bool ShinesFor(std::uint32_t cameraMask) const { return (cullingMask & cameraMask) != 0; }

    LightData Data() const { return {GetNode().Forward(), color, intensity}; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
