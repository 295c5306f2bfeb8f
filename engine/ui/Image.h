// Image: a coloured shape or picture filling its rect. The sprite names what the drawer puts
// there: empty for a plain rectangle, "rounded" or "circle" for the built-in shapes, anything else
// a texture. A filled image shows only the fillAmount part of itself (progress bars, timers).
// Shapes may carry a border.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::string sprite;
    // A line of this width (canvas units) along the inside of the edge of a plain, rounded or
    // circle shape, in `borderColor`; the shape's colour fills what lies within it. The border's
    // shape is drawn whole beneath the fill, so it suits opaque fills.
    float borderWidth = 0.0f;
    Color borderColor = Color::White();
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    float FillAmount() const { return fillAmount; }
    // Clamped to [0, 1]; what lies outside means nothing to a fill.
    void SetFillAmount(float amount);

private:
    float fillAmount = 1.0f;
};

}  // namespace engine
