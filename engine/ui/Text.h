// Text: a label drawn inside its node's rect. The string may carry rich-text tags (<b>, <i>,
// <color=#RRGGBB>, <size=N>, <link="id">...</link>); GetText gives it back as it was set.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
public:
    float fontSize = 40.0f;                   // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;                         // words wrap at the rect's width; false: lines run past it
    bool richText = true;                     // false: tags are shown as typed
    float lineSpacing = 1.0f;                 // multiplies the font's line height

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

private:
    std::string text;
};

}  // namespace engine
