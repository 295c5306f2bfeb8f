// NullRenderBackend: per-frame submission counts.
#include "engine/render/NullRenderBackend.h"

namespace engine {

// Clears the tally when a frame begins and lets each camera and draw call add one, so the counts
// stay readable after the frame until the next BeginFrame, while the frame total keeps rising.
void NullRenderBackend::BeginFrame(Vec2) {
    counts = {};
    ++frames;
}

void NullRenderBackend::BeginCamera(const CameraPass&, std::span<const LightData>) { ++counts.cameras; }
void NullRenderBackend::DrawMesh(const Mesh&, const Material&, const Mat4&) { ++counts.meshes; }
void NullRenderBackend::DrawSprite(const SpriteRenderer&, const Mat4&) { ++counts.sprites; }
void NullRenderBackend::DrawTrail(const TrailRenderer&) { ++counts.trails; }
void NullRenderBackend::DrawParticles(const ParticleSystem&) { ++counts.particleSystems; }

}  // namespace engine
