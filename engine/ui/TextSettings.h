// TextSettings: the label settings a text layout depends on, beside the runs themselves.
#pragma once

#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextSettings {
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

}  // namespace engine
