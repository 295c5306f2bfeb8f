// ListWindowFitter: keeps a window as tall as the list in it needs, up to a most, so a short list
// does not leave most of its window empty: the list's viewport shows all of its rows, or as many as
// `maxListHeight` holds and scrolls the rest, and the window keeps `around` units for what lies
// above and below the list (its title, its button, its padding). Those parts hang from the
// window's top and bottom edges, so they move with them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

class ListWindowFitter : public Component {
public:
    Ref<VerticalLayoutGroup> list;  // the list's content
    Ref<Node> viewport;             // what shows the list; centred between the parts around it
    float around = 0.0f;            // canvas units
    float maxListHeight = 0.0f;
    float maxListHeightLandscape = 0.0f;  // the most on a landscape screen; none: maxListHeight

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};

}  // namespace engine
