// Light: a directional light shining along its node's forward axis, with a colour and intensity.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1.0f;

    LightData Data() const { return {GetNode().Forward(), color, intensity}; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
