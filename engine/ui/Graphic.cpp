#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

Color Graphic::DrawnColor() const { return color.WithAlpha(color.a * CanvasGroup::GroupAlpha(GetNode())); }

}  // namespace engine
