// TextHeightFitter: keeps its node's rect as tall as a Text takes at that Text's width, plus
// `padding` above and below, never less than `minHeight`: a block of wrapped text, or a row
// around one, keeps room for it when the text or the player's text size changes. Measured again
// only when the text, its width or the text scale changed.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

class TextHeightFitter : public Component {
public:
    Ref<Text> text;          // null: the Text on this node
    float padding = 0.0f;    // canvas units, each side
    float minHeight = 0.0f;  // canvas units

    // Before any layout group's LateUpdate, so a list stacks the heights of this frame.
    void Update() override { Fit(); }
    void Fit();

private:
    struct Measured {
        std::string text;
        float width = -1.0f;
        float scale = 0.0f;
        float height = 0.0f;
    };
    Measured measured;
};

}  // namespace engine
