// WorldQuads: batch geometry for what the world draws in the transparent queue besides meshes:
// sprites (the unit quad placed by its matrix), trails (a camera-facing ribbon through the points,
// narrowing and fading with age) and particles (camera-facing discs fading over their life).
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/math/Math.h"
#include "engine/render/gles/QuadBatch.h"
#include "engine/render/gles/SpriteAtlas.h"

namespace engine {

class TrailRenderer;
class ParticleSystem;

class WorldQuads {
public:
    static void AddSprite(QuadBatch& batch, const Mat4& localToWorld, const SpriteAtlas::Region& region,
                          const Color& color);
    // `now` is Time::preciseTime, the clock the trail's points were stamped with.
    void AddTrail(QuadBatch& batch, const TrailRenderer& trail, Vec3 cameraPosition, double now, Vec2 whiteUv);
    static void AddParticles(QuadBatch& batch, const ParticleSystem& particles, const Quat& cameraRotation,
                             const SpriteAtlas::Region& disc);

private:
    struct TrailPoint {
        Vec3 position;
        float age;  // seconds
    };
    // Kept between calls, so steady frames allocate nothing.
    std::vector<TrailPoint> points;
    std::vector<BatchVertex> strip;
};

}  // namespace engine
