// NullRenderBackend: draws nothing and counts what each frame submitted, for headless runs and tests.
#pragma once

#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace engine {

struct RenderCounts {
    int cameras = 0;
    int meshes = 0;
    int sprites = 0;
    int trails = 0;
    int particleSystems = 0;
    bool operator==(const RenderCounts&) const = default;
};

class NullRenderBackend : public RenderBackend {
public:
    void BeginFrame(Vec2 screenSize) override;
    void BeginCamera(const CameraPass& pass, std::span<const LightData> lights) override;
    void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld) override;
    void DrawSprite(const SpriteRenderer& sprite, const Mat4& localToWorld) override;
    void DrawTrail(const TrailRenderer& trail) override;
    void DrawParticles(const ParticleSystem& particles) override;
    void EndFrame() override {}

    // The submissions of the latest frame (of the current one while it is being drawn).
    const RenderCounts& LastFrame() const { return counts; }
    std::int64_t FrameCount() const { return frames; }

private:
    RenderCounts counts;
    std::int64_t frames = 0;
};

}  // namespace engine
