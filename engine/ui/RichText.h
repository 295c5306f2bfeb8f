// RichText: splits a label's markup into styled runs. Tags: <b>, <i>, <color=#RRGGBB[AA]> or a
// colour name, <size=N>, <link="id"> (quotes optional), each closed by its </...>. Tags nest;
// one left open runs to the end. Anything that is not a well-formed tag, and a closing tag with
// nothing open to close, stays in the text as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/TextRun.h"

namespace engine {

class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view markup);
    // The text without its tags.
    static std::string Strip(std::string_view markup);
    // "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...); nothing when it is neither.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
