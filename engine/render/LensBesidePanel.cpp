#include "engine/render/LensBesidePanel.h"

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
    if (right <= middle) freeMiddle = (right + width) * 0.5f;
    else if (left >= middle) freeMiddle = left * 0.5f;
    return (freeMiddle - middle) / width;
}

void LensBesidePanel::LateUpdate() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    // The panel's place decides the shift whichever way round the screen is.
    camera->lensShift.x = camera->lensShiftLandscape.x = panel ? ShiftBeside(*panel) : 0.0f;
}

}  // namespace engine
