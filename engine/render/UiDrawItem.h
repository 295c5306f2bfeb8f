// UiDrawItem: one piece of the UI as a drawing backend takes it, knowing nothing of the UI's
// classes: a convex polygon painted with a sprite, or one glyph of a face. Positions are viewport
// pixels, origin bottom-left. Items draw in list order, each clipped to its scissor rect if it has one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/math/Math.h"
#include "engine/render/ScissorRect.h"

namespace engine {

class Font;

// A polygon's corner: where it lies and which point of the sprite shows there (0 to 1, y up).
struct UiCorner {
    Vec2 pixel{0.0f};
    Vec2 share{0.0f};
};

struct UiDrawItem {
    enum class Kind : std::uint8_t { Polygon, Glyph };
    // Where a glyph's bitmap goes relative to `at`.
    enum class Placing : std::uint8_t {
        Pen,     // `at` is the pen on the baseline, as text steps it
        Centre,  // the bitmap's own box centred on `at`, its corners on whole pixels
    };

    Kind kind = Kind::Polygon;
    Color color = Color::White();
    std::optional<ScissorRect> clip;

    // Polygon: "" plain, "circle" the disc, else a picture of the texture library; the corners
    // are the list's from `firstCorner` on, fanned from the first.
    std::string_view sprite;  // lives as long as the UI it was built from stays unchanged
    std::uint32_t firstCorner = 0;
    std::uint32_t cornerCount = 0;

    // Glyph: `em` is the glyph's em in pixels across and up (text squeezed to fit is narrower).
    const Font* face = nullptr;  // one of the font library's, which outlive the frame
    char32_t codePoint = 0;
    Vec2 at{0.0f};
    Vec2 em{0.0f};
    float slant = 0.0f;  // x moved per pixel above the baseline
    Placing placing = Placing::Pen;
};

}  // namespace engine
