// HorizonShrink: the size by the facing, after the camera has moved this frame's step.
#include "engine/render/HorizonShrink.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenAnchors.h"

namespace engine {

void HorizonShrink::Start() { fullScale = GetNode().LocalScale(); }

void HorizonShrink::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float facing = ScreenAnchors::Facing(GetNode().Position(), centre, camera->GetNode().Position());
    share = Clamp01((facing - hiddenAt) / std::max(band, 1e-6f));
    GetNode().SetLocalScale(fullScale * share);
}

}  // namespace engine
