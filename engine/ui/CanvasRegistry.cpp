#include "engine/ui/CanvasRegistry.h"

#include <algorithm>
#include <utility>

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
    // Sort orders are plain fields, so they are re-read on every ask. Insertion sort keeps ties in
    // enable order without the buffer std::stable_sort allocates: labels over the globe make dozens
    // of canvases, asked for every frame.
    sorted.clear();
    for (const auto& canvas : canvases) {
        if (!canvas) continue;
        sorted.push_back(canvas.Get());
        for (std::size_t j = sorted.size() - 1; j > 0 && sorted[j - 1]->sortOrder > sorted[j]->sortOrder; --j)
            std::swap(sorted[j - 1], sorted[j]);
    }
    return sorted;
}

}  // namespace engine
