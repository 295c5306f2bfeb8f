// TextRun: a stretch of a label's text with one style, as rich-text parsing leaves it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"

namespace engine {

struct TextRun {
    std::string text;             // UTF-8, tags removed
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;   // none: the label's colour
    float size = 0.0f;            // 0: the label's font size
    std::string link;             // id of the <link> it lies in, empty outside links

    bool SameStyle(const TextRun& other) const {
        return bold == other.bold && italic == other.italic && color == other.color && size == other.size &&
               link == other.link;
    }
};

}  // namespace engine
