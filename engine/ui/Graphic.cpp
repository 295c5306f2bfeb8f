/*
 * Works out drawn colours channel by channel, asking CanvasGroup afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

Color Graphic::DrawnColorOf(Color base) const {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * CanvasGroup::GroupAlpha(GetNode())};
}

}  // namespace engine
