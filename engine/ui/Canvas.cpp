/*
 * Derives one scale from the screen's size and the canvas's fields afresh on each call, sizes the
 * canvas rect by it, and keeps the canvas registered while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace engine {

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    // Negated so that a NaN side falls back to 1 too.
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f)) return 1.0f;
    const bool turned = referenceTurnsWithScreen && Screen::Landscape() != (referenceResolution.x > referenceResolution.y);
    const Vec2 reference = turned ? Vec2(referenceResolution.y, referenceResolution.x) : referenceResolution;
    const Vec2 ratio = Screen::Size() / reference;
    switch (screenMatchMode) {
        // At 1080x2400 against a 1080x1920 reference the ratios are 1 and 1.25: Expand gives 1,
        // and Rect is 1080x2400 units.
        case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space makes halving one side and doubling the other meet at a scale of 1.
    const float blend = LerpUnclamped(std::log2(ratio.x), std::log2(ratio.y), Clamp01(matchWidthOrHeight));
    return std::exp2(blend);
}

UiRect Canvas::Rect() const { return {Vec2(0.0f), Screen::Size() / ScaleFactor()}; }

Canvas* Canvas::RootOf(const Node& node) {
    // The walk goes on past the first canvas found, so the outermost wins, and a disabled one
    // counts too.
    Canvas* root = nullptr;
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* canvas = n->GetComponent<Canvas>()) root = canvas;
    return root;
}

void Canvas::OnEnable() {
    CanvasRegistry::Current().Add(*this);
    EventSystem::Current();  // a UI on screen is a UI the pointer reaches
}
void Canvas::OnDisable() { CanvasRegistry::Current().Remove(*this); }

}  // namespace engine
