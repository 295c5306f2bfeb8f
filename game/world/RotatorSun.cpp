#include "game/world/RotatorSun.h"

#include "engine/core/Time.h"

namespace skyroutes {

void RotatorSun::Update() { GetNode().Rotate({0.0f, 0.0f, kDegreesPerSecond * engine::Time::deltaTime}); }

}  // namespace skyroutes
