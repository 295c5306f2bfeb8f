// ClearRenderBackend: the window's stand-in renderer until the GL ES one is plugged in: it fills
// the frame with the first camera's clear colour, or a sky blue without one, and draws nothing else.
#pragma once

#include "engine/render/NullRenderBackend.h"

namespace engine {

class ClearRenderBackend : public NullRenderBackend {
public:
    static constexpr Color kNoCameraColor{0.18f, 0.42f, 0.72f, 1.0f};

    void BeginFrame(Vec2 screenSize) override;
    void BeginCamera(const CameraPass& pass, std::span<const LightData> lights) override;
};

}  // namespace engine
