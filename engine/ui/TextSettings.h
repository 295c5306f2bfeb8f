// TextSettings: the label settings a text layout depends on, beside the runs themselves.
#pragma once

#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextSettings {
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Above 0 and below fontSize: the text shrinks, down to this size, until it fits its rect
    // without breaking a word; below it, it is laid out at this size as it comes.
    float minFontSize = 0.0f;
    // Multiplies the sizes that rich-text tags set, as the text scale multiplies the sizes above.
    float runScale = 1.0f;
    // Wrapped lines are made as even as the same number of lines allows, so no word is left alone
    // on a last line.
    bool balanced = false;
};

}  // namespace engine
