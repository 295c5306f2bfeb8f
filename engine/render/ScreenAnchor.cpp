// ScreenAnchor: joining and leaving the anchor pass.
#include "engine/render/ScreenAnchor.h"

#include "engine/core/Log.h"
#include "engine/render/ScreenAnchors.h"

namespace engine {

// Joins the shared anchor pass on enable and leaves it on disable, looking up the CanvasGroup
// afresh each time. Without a group, visibility is just 1 or 0, as the last pass decided.
float ScreenAnchor::Visibility() const {
    const CanvasGroup* fade = group.Get();
    return fade ? fade->alpha : (wanted ? 1.0f : 0.0f);
}

void ScreenAnchor::OnEnable() {
    group = GetNode().GetComponent<CanvasGroup>();
    if (!group && !reportedNoGroup) {
        Log::Warning("ScreenAnchor: [" + GetNode().Path() + "] has no CanvasGroup, so it is placed but never hidden");
        reportedNoGroup = true;
    }
    placedOnce = false;
    ScreenAnchors::Current().Add(*this);
}

void ScreenAnchor::OnDisable() { ScreenAnchors::Current().Remove(*this); }

}  // namespace engine
