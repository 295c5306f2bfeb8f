/*
 * Keeps the fill fraction within range at its single setter.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

}  // namespace engine
