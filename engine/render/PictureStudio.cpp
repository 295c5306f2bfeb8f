// PictureStudio: building a stage in a scene of its own, rendering it and framing cameras.
#include "engine/render/PictureStudio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {
// Turns a shot into a picture by building its nodes in a temporary scene, drawing them enlarged
// through RenderWorld and averaging the result down. Register only stores the shot in a maker that
// calls Render later, so whatever the builder captures must still be usable then. A builder can
// pass the result of MeshPoints to Frame to place its camera once the meshes are in position. The
// constant keeps the camera distance and near plane above zero.
constexpr float kMinDistance = 1e-3f;

// Visits a node before its children and skips an inactive child with its whole subtree. The
// starting node's own flag is not tested, because a stage is itself inactive and would otherwise
// yield nothing.
template <class F>
void VisitStaged(const Node& node, const F& visit) {
    visit(node);
    for (const auto& child : node.Children())
        if (child->ActiveSelf()) VisitStaged(*child, visit);
}
}  // namespace

void PictureStudio::Register(const std::string& name, Shot shot) {
    TextureLibrary::Current().Register(name, [shot = std::move(shot)] { return Render(shot); });
}

PixelImage PictureStudio::Render(const Shot& shot) {
    if (shot.width <= 0 || shot.height <= 0 || !shot.build) return {};
    Scene studio("PictureStudio", -1);  // destroys the stage with it
    Node& stage = studio.CreateNode("Stage");
    stage.SetActive(false);  // before anything is added, so nothing added wakes
    shot.build(stage);
    const Camera* camera = stage.GetComponentInChildren<Camera>(true);
    if (!camera) {
        Log::Warning("PictureStudio: a shot's stage has no camera, nothing rendered");
        return {};
    }
    // Both sides grow by the same factor, so the aspect is unchanged and Downsample divides them
    // without a remainder.
    const PixelImage large =
        RenderWorld::Current().DrawPicture(stage, *camera, shot.width * kSupersampling, shot.height * kSupersampling);
    return large.Empty() ? large : Downsample(large, kSupersampling);
}

std::vector<Vec3> PictureStudio::MeshPoints(const Node& node) {
    std::vector<Vec3> points;
    VisitStaged(node, [&points](const Node& visited) {
        const auto* renderer = visited.GetComponent<MeshRenderer>();
        if (!renderer || !renderer->Enabled() || !renderer->mesh) return;
        const Mat4& toWorld = visited.LocalToWorld();
        for (const Vec3& local : renderer->mesh->Positions()) points.push_back(Vec3(toWorld * Vec4(local, 1.0f)));
    });
    return points;
}

// In the camera's frame: the points' middle across and up is where the camera looks through; then
// each point asks for a distance at which it lies inside the narrowed frustum, and the farthest
// of those frames them all.
void PictureStudio::Frame(Camera& camera, std::span<const Vec3> points, float aspect, float margin) {
    if (points.empty()) return;
    Node& node = camera.GetNode();
    const Quat rotation = node.Rotation();
    const Quat toCamera = Inverse(rotation);
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& point : points) {
        const Vec3 local = toCamera * point;
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    // Across and up this is the middle of the bounds, but in depth it is the nearest point, so
    // distances below are measured from the front of the points.
    const Vec3 centre{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, low.z};
    // The margin is taken from both sides, so 0.1 leaves 0.8 of the picture; the lower clamp keeps
    // the tangents above zero, since they are divisors below.
    const float share = std::clamp(1.0f - 2.0f * margin, 0.05f, 1.0f);
    const float tanUp = std::tan(camera.fieldOfView * 0.5f * kDeg2Rad) * share;
    const float tanAcross = tanUp * aspect;
    float distance = kMinDistance;
    for (const Vec3& point : points) {
        const Vec3 local = toCamera * point - centre;  // z from the nearest point, 0 or more
        // A deeper point already looks smaller and needs less distance: with a 90 degree field of
        // view and margin 0.1, tanUp is 0.8, so a point 0.8 up asks for 1.0 at the front but 0.5
        // when it lies 0.5 deeper.
        distance = std::max({distance, std::abs(local.x) / tanAcross - local.z, std::abs(local.y) / tanUp - local.z});
    }
    node.SetPosition(rotation * (centre - Vec3(0.0f, 0.0f, distance)));
    const float depth = high.z - low.z;
    // The nearest point lies exactly at the chosen distance, so half of it leaves room in front;
    // the far plane clears the deepest point by the depth again plus one unit.
    camera.nearClipPlane = std::max(kMinDistance, distance * 0.5f);
    camera.farClipPlane = distance + depth * 2.0f + 1.0f;
}

PixelImage PictureStudio::Downsample(const PixelImage& image, int factor) {
    PixelImage small(image.width / factor, image.height / factor);
    const float samples = static_cast<float>(factor * factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            std::array<float, 4> sum{};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const std::uint8_t* p = image.Pixel(x * factor + dx, y * factor + dy);
                    const float alpha = p[3] / 255.0f;
                    // With factor 2, one opaque pixel of red 200 among three clear ones sums to
                    // 200 over an alpha of 1, so red stays 200 while alpha becomes 0.25 of 255,
                    // rounded to 64.
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * alpha;
                    sum[3] += alpha;
                }
            }
            std::uint8_t* out = small.Pixel(x, y);
            // A block that is wholly transparent has no alpha to divide by and comes out black.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>(sum[3] > 0.0f ? std::lround(sum[c] / sum[3]) : 0);
            out[3] = static_cast<std::uint8_t>(std::lround(sum[3] / samples * 255.0f));
        }
    }
    return small;
}

}  // namespace engine
