// Light: registration with the render world.
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void Light::OnEnable() { RenderWorld::Current().Add(*this); }
void Light::OnDisable() { RenderWorld::Current().Remove(*this); }

}  // namespace engine
