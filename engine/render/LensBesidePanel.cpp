/*
 * Turns the screen rects of two optional nodes into the lens shift and picture scale of the camera
 * on the same node, anew in each LateUpdate. The sideways shift is worked out first, because it
 * also tells how much width is left for the fit below the bar. Without a node or a usable canvas
 * the neutral values are written, which undoes an earlier shift.
 */
#include "engine/render/LensBesidePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiLayout.h"

namespace engine {

float LensBesidePanel::ShiftBeside(const Node& panel) {
    const Canvas* canvas = Canvas::RootOf(panel);
    if (!canvas || !panel.ActiveInHierarchy()) return 0.0f;
    const float width = Screen::Width();
    const float scale = canvas->ScaleFactor();
    if (!(width > 0.0f && scale > 0.0f)) return 0.0f;
    const UiRect rect = UiLayout::WorldRect(panel);
    const float left = rect.min.x * scale;
    const float right = rect.max.x * scale;
    const float middle = width * 0.5f;
    float freeMiddle = middle;
    // On a screen 1000 wide, a panel from 0 to 300 puts the free middle at 650, a shift of 0.15.
    if (right <= middle) freeMiddle = (right + width) * 0.5f;
    else if (left >= middle) freeMiddle = left * 0.5f;
    return (freeMiddle - middle) / width;
}

LensBesidePanel::Fit LensBesidePanel::FitBelow(const Node& bar, float freeWidth) const {
    const Canvas* canvas = Canvas::RootOf(bar);
    const float height = Screen::Height();
    if (!canvas || !(height > 0.0f && canvas->ScaleFactor() > 0.0f)) return {};
    // Canvas y runs up, so the bar's lower edge is the height left under it: 800 of 1000 gives a
    // shift of -0.1 and, with enough width and a fill of 1, a scale of 0.8.
    const float below = Clamp(UiLayout::WorldRect(bar).min.y * canvas->ScaleFactor(), 0.0f, height);
    const float scale = fill * std::min(below, freeWidth) / height;
    if (!(scale > 0.0f)) return {};
    return {(below - height) * 0.5f / height, scale};
}

void LensBesidePanel::LateUpdate() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    // The panel's place decides the shift whichever way round the screen is.
    const float across = panel ? ShiftBeside(*panel) : 0.0f;
    camera->lensShift.x = camera->lensShiftLandscape.x = across;
    // The free width follows from the shift: 0.15 leaves 1 - 0.3, or 0.7 of the screen.
    const Fit fit = above ? FitBelow(*above, Screen::Width() * (1.0f - 2.0f * std::abs(across))) : Fit{};
    camera->lensShiftLandscape.y = fit.shift;
    camera->pictureScaleLandscape = fit.scale;
}

}  // namespace engine
