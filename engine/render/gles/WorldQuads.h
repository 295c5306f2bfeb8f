// WorldQuads: batch geometry for what the world draws in the transparent queue besides meshes:
// sprites (the unit quad placed by its matrix), trails (a camera-facing ribbon through the points,
// narrowing and fading with age, dashed past the point nearest a node) and particles (camera-facing discs fading over their life).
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
    // World units along the ribbon to its point nearest `point`.
    float LengthNearest(Vec3 point) const;
    // The solid part of the ribbon to `solid` world units along it, then its dashes to `total`.
    void AddDashes(QuadBatch& batch, const TrailRenderer& trail, float solid, float total);
    // The ribbon from `from` to `to` world units along it, cut where they fall between points.
    void AddPiece(QuadBatch& batch, float from, float to);
    // The ribbon's pair of corners `length` along it, within the segment after point `segment`.
    void PushPairAt(std::size_t segment, float length);

    struct TrailPoint {
        Vec3 position;
        float age;  // seconds
    };
    // Kept between calls, so steady frames allocate nothing.
    std::vector<TrailPoint> points;
    std::vector<BatchVertex> strip;   // a pair of corners per point
    std::vector<float> lengths;       // per point: world units along the ribbon from the oldest
    std::vector<BatchVertex> piece;   // a solid part or a dash
};

}  // namespace engine
