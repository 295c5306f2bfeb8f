// Renderer: registration with the render world and the layer bit.
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void Renderer::OnEnable() { RenderWorld::Current().Add(*this); }
void Renderer::OnDisable() { RenderWorld::Current().Remove(*this); }

std::uint32_t Renderer::LayerBit() const { return 1u << Clamp(layer, 0, kLayerCount - 1); }

}  // namespace engine
