// Motion: what a tween's or a frame step's movement is for, so that a player who asks for less
// motion (MotionSettings) gets less of what only decorates and keeps what tells them something.
#pragma once

#include <cstdint>

namespace engine {

enum class Motion : std::uint8_t {
    Essential,   // the game's own timing, or something other code waits for: never changed
    Decorative,  // an ornament that ends (a pulse, a spin, a slide): played in a fraction of its time
    Ambient,     // an ornament that never ends (blinking, bobbing, spinning): held still
    Guiding,     // shows where something goes (coins to the counter): still played, faster
};

}  // namespace engine
