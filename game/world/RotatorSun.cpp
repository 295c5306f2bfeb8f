/*
 * Turns the node about z by -75 degrees per second of ambient motion time.
 */
#include "game/world/RotatorSun.h"

#include "engine/tween/MotionSettings.h"

namespace skyroutes {

void RotatorSun::Update() { GetNode().Rotate({0.0f, 0.0f, kDegreesPerSecond * engine::MotionSettings::FrameTime(engine::Motion::Ambient)}); }

}  // namespace skyroutes
