// VerticalLayoutGroup: stacks the active children of its node from the top down, with padding
// around and spacing between, each child keeping its own height. Children are re-placed every
// frame (LateUpdate) and whenever Rebuild is called, anchored to the group's top-left corner as a
// uGUI layout group leaves them.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class VerticalLayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0.0f;
    // Where the stack sits when it is smaller than the group, across and along.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childForceExpandWidth = false;  // children take the whole inner width
    bool fitHeight = false;              // the group takes the stack's height (a scroll list's content)

    void Rebuild();
    // The height the stack needs, padding included.
    float PreferredHeight() const;

    void OnEnable() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }

private:
    void FitOwnHeight(float height);
};

}  // namespace engine
