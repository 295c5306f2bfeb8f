/*
 * Turns the node about y by -550 degrees per second of ambient motion time when `side` is set,
 * otherwise by 500.
 */
#include "game/world/star.h"

#include "engine/tween/MotionSettings.h"

namespace skyroutes {

void star::Update() {
    const float rate = side ? kSideDegreesPerSecond : kOtherDegreesPerSecond;
    GetNode().Rotate({0.0f, rate * engine::MotionSettings::FrameTime(engine::Motion::Ambient), 0.0f});
}

}  // namespace skyroutes
