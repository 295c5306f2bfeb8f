// Material: render queue by kind, and per-renderer copies.
#include "engine/render/Material.h"

namespace engine {

int Material::RenderQueue() const {
    if (renderQueue != kQueueFromKind) return renderQueue;
    return kind == MaterialKind::Transparent ? kTransparentQueue : kGeometryQueue;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

}  // namespace engine
