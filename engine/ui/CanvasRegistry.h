// CanvasRegistry: the enabled canvases of an application, for the event system and the drawer.
// Canvases add themselves when enabled and leave when disabled; a canvas torn down with its scene
// simply reads as gone.
#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;

class CanvasRegistry : public Service {
public:
    static CanvasRegistry& Current() { return Application::Current().GetService<CanvasRegistry>(); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Drawing order: by sort order, ties in the order the canvases were enabled. Topmost last.
    const std::vector<Canvas*>& Sorted();

private:
    std::vector<Ref<Canvas>> canvases;  // in enable order
    std::vector<Canvas*> sorted;        // reused buffer for Sorted()
};

}  // namespace engine
