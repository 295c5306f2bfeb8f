#include "game/world/star.h"

#include "engine/core/Time.h"

namespace skyroutes {

void star::Update() {
    const float rate = side ? kSideDegreesPerSecond : kOtherDegreesPerSecond;
    GetNode().Rotate({0.0f, rate * engine::Time::deltaTime, 0.0f});
}

}  // namespace skyroutes
