/*
 * Sizes viewport and window from the list's preferred height.
 */
#include "engine/ui/ListWindowFitter.h"

#include <algorithm>

#include "engine/ui/Screen.h"

namespace engine {

void ListWindowFitter::Fit() {
    if (!list || !viewport) return;
    const float most = Screen::Landscape() && maxListHeightLandscape > 0.0f ? maxListHeightLandscape : maxListHeight;
    // With a most of 400 and around at 120, a 600-unit list gives a viewport of 400 and a window
    // of 520.
    const float shown = std::clamp(list->PreferredHeight(), 0.0f, most);
    viewport->EnsureRect().sizeDelta.y = shown;
    GetNode().EnsureRect().sizeDelta.y = shown + around;
}

}  // namespace engine
