#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

void CanvasRegistry::Add(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) != canvases.end()) return;
    canvases.emplace_back(canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    std::erase_if(canvases, [&](const Ref<Canvas>& c) { return !c || c == &canvas; });
}

const std::vector<Canvas*>& CanvasRegistry::Sorted() {
    // Sort orders are plain fields, so they are re-read on every ask; a game has a handful of
    // canvases, and the stable sort keeps ties in enable order.
    sorted.clear();
    for (const auto& canvas : canvases)
        if (canvas) sorted.push_back(canvas.Get());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return sorted;
}

}  // namespace engine
