// Icon: a picture that is one glyph of a named font (an icon font's code point), drawn as large
// as its rect's shorter side and centred in it, in its colour. The font is looked up by name where
// it is drawn, so a missing font leaves the icon undrawn and everything else as it is.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Icon : public Graphic {
public:
    std::string font;  // a face of the FontLibrary
    char32_t codePoint = 0;
};

}  // namespace engine
