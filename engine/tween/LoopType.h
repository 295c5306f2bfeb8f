// LoopType: how a looping tween or sequence begins each new loop.
#pragma once

#include <cstdint>

namespace engine {

enum class LoopType : std::uint8_t {
    Restart,  // every loop plays from the start value to the end value again
    Yoyo,     // every other loop plays backwards, from the end value to the start value
};

}  // namespace engine
