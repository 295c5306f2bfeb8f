#include "engine/ui/ListWindowFitter.h"

#include <algorithm>

namespace engine {

void ListWindowFitter::Fit() {
    if (!list || !viewport) return;
    const float shown = std::clamp(list->PreferredHeight(), 0.0f, maxListHeight);
    viewport->EnsureRect().sizeDelta.y = shown;
    GetNode().EnsureRect().sizeDelta.y = shown + around;
}

}  // namespace engine
