// WorldQuads: sprite corners, the trail ribbon and particle billboards.
#include "engine/render/gles/WorldQuads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {
constexpr float kMinSegment = 1e-5f;  // shorter steps give no direction to face the ribbon by
constexpr float kMinDash = 1e-3f;     // dashes and gaps at least this long, so a route has a countable few

BatchVertex At(const Vec3& position, Vec2 uv, std::uint32_t color) { return {position, uv, color}; }

// The w of 1 applies the matrix's translation; the resulting w is dropped without a divide, so the
// matrix is taken to be affine.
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
    // The node's present position closes the ribbon at age 0, so it reaches the node between
    // recorded points. It is left out when it coincides with the last point, which would add a
    // segment without direction.
    if (points.empty() || Distance(points.back().position, head) > kMinSegment) points.push_back({head, 0.0f});
    if (points.size() < 2) return;

    strip.clear();
    lengths.clear();
    // The lower bound keeps the age division below from dividing by zero.
    const float lifetime = std::max(trail.time, kMinSegment);
    Vec3 side{0.0f};
    float along = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& here = points[i].position;
        // The direction runs from the previous point to the next, which smooths bends; at either
        // end the missing neighbour is replaced by the point itself. With three points the spans
        // are 0 to 1, 0 to 2 and 1 to 2.
        const Vec3 tangent = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // Perpendicular to both the trail and the line of sight, so the ribbon turns its broad
        // side to the camera. It shrinks to nothing where the trail points straight at the camera,
        // and normalising it there would give NaN.
        const Vec3 across = glm::cross(tangent, cameraPosition - here);
        if (glm::dot(across, across) > kMinSegment * kMinSegment) side = glm::normalize(across);  // else keep the last
        // With a lifetime of 4 and widths from 0.4 to 0, a point aged 1 has a life of 0.25, a half
        // width of 0.15 and three quarters of the alpha.
        const float life = Clamp01(points[i].age / lifetime);
        const float halfWidth = LerpUnclamped(trail.startWidth, trail.endWidth, life) * 0.5f;
        const std::uint32_t color = QuadBatch::PackColor(trail.color.WithAlpha(trail.color.a * (1.0f - life)));
        strip.push_back(At(here - side * halfWidth, whiteUv, color));
        strip.push_back(At(here + side * halfWidth, whiteUv, color));
        if (i > 0) along += Distance(points[i - 1].position, here);
        // Keeps the arrays in step: lengths[i] is the distance along the trail to points[i], whose
        // two edge vertices are strip[2i] and strip[2i + 1]. The dash code relies on this.
        lengths.push_back(along);
    }
    const Node* split = trail.solidUpTo.Get();
    if (!split) {
        batch.AddStrip(strip);
        return;
    }
    AddDashes(batch, trail, LengthNearest(split->Position()), along);
}

// Projects the point onto each segment and returns the trail length at the closest spot; on a tie
// the earlier one wins. A point beside the middle of a segment running from length 3 to 5 gives 4.
// There must be at least one point, and lengths must be filled already.
float WorldQuads::LengthNearest(Vec3 point) const {
    float best = 0.0f;
    float nearest = Distance(points.front().position, point);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i].position;
        const Vec3 step = points[i + 1].position - from;
        const float squared = glm::dot(step, step);
        const float t = squared > 0.0f ? Clamp01(glm::dot(point - from, step) / squared) : 0.0f;
        const float distance = Distance(from + step * t, point);
        if (distance < nearest) {
            nearest = distance;
            best = LerpUnclamped(lengths[i], lengths[i + 1], t);
        }
    }
    return best;
}

void WorldQuads::AddDashes(QuadBatch& batch, const TrailRenderer& trail, float solid, float total) {
    AddPiece(batch, 0.0f, solid);
    const float dash = std::max(trail.dashLength, kMinDash);
    const float period = dash + std::max(trail.gapLength, kMinDash);
    // Dashes are counted from the trail's start, not from the end of the solid part, so they stay
    // put as that end moves along. With solid 4, dash 2, gap 1 and total 10, the pieces are 4 to
    // 5, 6 to 8 and 9 to 10.
    for (float k = std::floor(solid / period); k * period < total; k += 1.0f)
        AddPiece(batch, std::max(k * period, solid), std::min(k * period + dash, total));
}

void WorldQuads::AddPiece(QuadBatch& batch, float from, float to) {
    // Drops the empty or reversed ranges that AddDashes produces when the solid part ends inside a
    // gap.
    if (!(to > from)) return;
    piece.clear();
    // Cuts the stretch out of the finished strip, adding pairs at both cut ends and copying those
    // between. With lengths 0, 3, 5, 9, the piece from 2 to 6 gets pairs at 2, 3, 5 and 6.
    for (std::size_t i = 0; i + 1 < lengths.size(); ++i) {
        if (lengths[i + 1] <= from) continue;
        if (piece.empty()) PushPairAt(i, std::max(from, lengths[i]));
        if (lengths[i + 1] >= to) {
            PushPairAt(i, to);
            break;
        }
        piece.push_back(strip[2 * (i + 1)]);
        piece.push_back(strip[2 * (i + 1) + 1]);
    }
    batch.AddStrip(piece);
}

void WorldQuads::PushPairAt(std::size_t segment, float length) {
    const float span = lengths[segment + 1] - lengths[segment];
    // A segment of no length gives t = 0, its starting pair, instead of a division by zero.
    const float t = span > 0.0f ? Clamp01((length - lengths[segment]) / span) : 0.0f;
    for (std::size_t side = 0; side < 2; ++side) {
        BatchVertex vertex = strip[2 * segment + side];
        // Only the position is blended; colour and uv stay those of the segment's starting pair.
        vertex.position = LerpUnclamped(vertex.position, strip[2 * (segment + 1) + side].position, t);
        piece.push_back(vertex);
    }
}

void WorldQuads::AddParticles(QuadBatch& batch, const ParticleSystem& particles, const Quat& cameraRotation,
                              const SpriteAtlas::Region& disc) {
    // All particles share the camera's own axes, so their quads lie parallel to the view plane and
    // the directions are worked out once.
    const Vec3 right = cameraRotation * kRight;
    const Vec3 up = cameraRotation * kUp;
    const Color& start = particles.startColor;
    for (const ParticleSystem::Particle& p : particles.Particles()) {
        // Alpha falls evenly with age: 1 of 4 leaves 0.75. A lifetime of zero or less counts as
        // fully faded, which also avoids the division.
        const float fade = p.lifetime > 0.0f ? 1.0f - Clamp01(p.age / p.lifetime) : 0.0f;
        const std::uint32_t color = QuadBatch::PackColor(start.WithAlpha(start.a * fade));
        const Vec3 r = right * (p.size * 0.5f);
        const Vec3 u = up * (p.size * 0.5f);
        batch.AddQuad(At(p.position - r - u, {disc.uvMin.x, disc.uvMax.y}, color), At(p.position + r - u, disc.uvMax, color),
                      At(p.position + r + u, {disc.uvMax.x, disc.uvMin.y}, color), At(p.position - r + u, disc.uvMin, color));
    }
}

}  // namespace engine
