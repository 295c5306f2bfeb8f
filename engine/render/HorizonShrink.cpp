// HorizonShrink: the size by the facing, after the camera has moved this frame's step.
#include "engine/render/HorizonShrink.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenAnchors.h"

namespace engine {

void HorizonShrink::Start() {
    fullScale = GetNode().LocalScale();
    fullPosition = GetNode().LocalPosition();
}

void HorizonShrink::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->GetNode().Position();
    Node& node = GetNode();
    if (groundRadius <= 0.0f) {
        share = ShareAt(node.Position(), eye);
        node.SetLocalScale(fullScale * share);
        return;
    }
    const Vec3 full = node.Parent() ? node.Parent()->TransformPoint(fullPosition) : fullPosition;
    const Vec3 out = full - centre;
    const float height = glm::length(out);
    const Vec3 ground = height > 1e-6f ? centre + out * (groundRadius / height) : full;
    share = ShareAt(ground, eye);
    node.SetLocalScale(fullScale * share);
    SinkToward(ground, full);
}

float HorizonShrink::ShareAt(Vec3 point, Vec3 eye) const {
    return Clamp01((ScreenAnchors::Facing(point, centre, eye) - hiddenAt) / std::max(band, 1e-6f));
}

// At full size the node keeps its own place exactly, so a steady frame leaves its matrices alone.
void HorizonShrink::SinkToward(Vec3 ground, Vec3 full) {
    if (share >= 1.0f)
        GetNode().SetLocalPosition(fullPosition);
    else
        GetNode().SetPosition(ground + (full - ground) * share);
}

}  // namespace engine
