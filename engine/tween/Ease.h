// Ease: the easing curves tweens play along, as closed forms of Robert Penner's equations.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t { Linear, InQuad, OutQuad, OutQuart, OutBack, InBack, OutBounce };

// The eased fraction for a linear fraction `t`; t is clamped to [0, 1] (NaN reads as 0). The back
// curves leave [0, 1] on the way: they overshoot by the classic 1.70158.
float Evaluate(Ease ease, float t);

}  // namespace engine
