// WorldQuads: sprite corners, the trail ribbon and particle billboards.
#include "engine/render/gles/WorldQuads.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {
constexpr float kMinSegment = 1e-5f;  // shorter steps give no direction to face the ribbon by

BatchVertex At(const Vec3& position, Vec2 uv, std::uint32_t color) { return {position, uv, color}; }

Vec3 Place(const Mat4& matrix, float x, float y) { return Vec3(matrix * Vec4(x, y, 0.0f, 1.0f)); }
}  // namespace

void WorldQuads::AddSprite(QuadBatch& batch, const Mat4& localToWorld, const SpriteAtlas::Region& region,
                           const Color& color) {
    const std::uint32_t packed = QuadBatch::PackColor(color);
    // The quad faces -Z with +Y up, so its top-left corner shows the picture's first row.
    batch.AddQuad(At(Place(localToWorld, -0.5f, -0.5f), {region.uvMin.x, region.uvMax.y}, packed),
                  At(Place(localToWorld, 0.5f, -0.5f), region.uvMax, packed),
                  At(Place(localToWorld, 0.5f, 0.5f), {region.uvMax.x, region.uvMin.y}, packed),
                  At(Place(localToWorld, -0.5f, 0.5f), region.uvMin, packed));
}

void WorldQuads::AddTrail(QuadBatch& batch, const TrailRenderer& trail, Vec3 cameraPosition, double now, Vec2 whiteUv) {
    points.clear();
    for (const TrailRenderer::Point& point : trail.Points())
        points.push_back({point.position, static_cast<float>(now - point.time)});
    const Vec3 head = trail.GetNode().Position();
    if (points.empty() || Distance(points.back().position, head) > kMinSegment) points.push_back({head, 0.0f});
    if (points.size() < 2) return;

    strip.clear();
    const float lifetime = std::max(trail.time, kMinSegment);
    Vec3 side{0.0f};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& here = points[i].position;
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 across = glm::cross(along, cameraPosition - here);
        if (glm::dot(across, across) > kMinSegment * kMinSegment) side = glm::normalize(across);  // else keep the last
        const float life = Clamp01(points[i].age / lifetime);
        const float halfWidth = LerpUnclamped(trail.startWidth, trail.endWidth, life) * 0.5f;
        const std::uint32_t color = QuadBatch::PackColor(trail.color.WithAlpha(trail.color.a * (1.0f - life)));
        strip.push_back(At(here - side * halfWidth, whiteUv, color));
        strip.push_back(At(here + side * halfWidth, whiteUv, color));
    }
    batch.AddStrip(strip);
}

void WorldQuads::AddParticles(QuadBatch& batch, const ParticleSystem& particles, const Quat& cameraRotation,
                              const SpriteAtlas::Region& disc) {
    const Vec3 right = cameraRotation * kRight;
    const Vec3 up = cameraRotation * kUp;
    const Color& start = particles.startColor;
    for (const ParticleSystem::Particle& p : particles.Particles()) {
        const float fade = p.lifetime > 0.0f ? 1.0f - Clamp01(p.age / p.lifetime) : 0.0f;
        const std::uint32_t color = QuadBatch::PackColor(start.WithAlpha(start.a * fade));
        const Vec3 r = right * (p.size * 0.5f);
        const Vec3 u = up * (p.size * 0.5f);
        batch.AddQuad(At(p.position - r - u, {disc.uvMin.x, disc.uvMax.y}, color), At(p.position + r - u, disc.uvMax, color),
                      At(p.position + r + u, {disc.uvMax.x, disc.uvMin.y}, color), At(p.position - r + u, disc.uvMin, color));
    }
}

}  // namespace engine
