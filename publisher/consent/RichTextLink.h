// RichTextLink: the link of a rich text under a tap, with the text it shows and its id.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"
#include "engine/ui/Text.h"

namespace publisher {

struct RichTextLink {
    std::string text;  // as shown, tags removed
    std::string id;

    // The link under a point in screen pixels, or nothing when the point is on no link.
    static std::optional<RichTextLink> At(const engine::Text& label, engine::Vec2 screenPixels);
};

}  // namespace publisher
