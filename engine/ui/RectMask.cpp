/*
 * Walks from a node up to its root, intersecting the rects of enabled masks, for clipping and hit
 * tests.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/UiLayout.h"

namespace engine {

std::optional<UiRect> RectMask::ClipRect(const Node& node) {
    std::optional<UiRect> clip;
    for (const Node* n = &node; n; n = n->Parent()) {
        const auto* mask = n->GetComponent<RectMask>();
        if (!mask || !mask->Enabled()) continue;
        const UiRect rect = UiLayout::WorldRect(*n);
        // The first mask found starts the clip; an empty optional means unclipped, not an empty
        // area.
        clip = clip ? clip->Intersect(rect) : rect;
    }
    return clip;
}

bool RectMask::PassesMasks(const Node& node, Vec2 canvasPoint) {
    const std::optional<UiRect> clip = ClipRect(node);
    return !clip || clip->Contains(canvasPoint);
}

}  // namespace engine
