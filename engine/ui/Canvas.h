// Canvas: the root of a UI tree. It maps screen pixels to canvas units so that screens laid out
// for the 1080x1920 reference resolution fit any screen. Its rect spans the whole screen in
// canvas units, origin bottom-left; UI nodes under it draw in tree order (later siblings on top),
// and canvases draw by sort order (higher on top).
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// How ScaleWithScreenSize picks one scale when the screen's aspect differs from the reference.
enum class ScreenMatchMode {
    MatchWidthOrHeight,  // log-space blend of the width and height ratios by matchWidthOrHeight
    Expand,              // the smaller ratio: the whole reference area stays on screen
    Shrink,              // the larger ratio: the reference area covers the screen
};

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1080.0f, 1920.0f};

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution = kReferenceResolution;
    // Expand, because on tall phones and on tablets alike every element laid out for the reference
    // stays fully visible and tappable; the spare room goes to whichever side the screen has more.
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.0f;  // 0 width, 1 height (MatchWidthOrHeight only)
    // The reference turned on its side when the screen is: a screen laid out for both orientations
    // (TurnsWithScreen) keeps the size it has on the same phone held upright.
    bool referenceTurnsWithScreen = false;
    float constantScaleFactor = 1.0f; // ConstantPixelSize only
    int sortOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's own rect: the screen, in canvas units.
    UiRect Rect() const;
    Vec2 ScreenToCanvas(Vec2 screenPixels) const { return screenPixels / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvasPoint) const { return canvasPoint * ScaleFactor(); }

    // The canvas whose tree holds `node` (the outermost one above it), or null.
    static Canvas* RootOf(const Node& node);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
