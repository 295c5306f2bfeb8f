// Material: how a mesh's surface looks (colour with alpha, optional texture, lighting and blending)
// and when it draws. Renderers share one through shared_ptr, or take a private copy to change it
// alone (MeshRenderer::GetMaterial).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace engine {

enum class MaterialKind {
    Lit,          // opaque, shaded by the scene's directional lights
    Unlit,        // opaque, drawn in its own colour
    Transparent,  // lit and alpha-blended, drawn after opaque surfaces, farthest first
};

class Material {
public:
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kFirstBlendedQueue = 2500;  // queues from here on draw farthest first
    static constexpr int kTransparentQueue = 3000;
    static constexpr int kQueueFromKind = -1;

    Material() = default;
    explicit Material(std::string materialName, Color materialColor = Color::White(),
                      MaterialKind materialKind = MaterialKind::Lit, std::string textureName = {})
        : name(std::move(materialName)), color(materialColor), texture(std::move(textureName)), kind(materialKind) {}

    std::string name;
    Color color = Color::White();
    std::string texture;  // empty: no texture
    MaterialKind kind = MaterialKind::Lit;
    int renderQueue = kQueueFromKind;  // lower draws first

    // renderQueue, or the kind's usual queue when it is left at kQueueFromKind.
    int RenderQueue() const;
    // A copy for one renderer alone, named like its source.
    std::shared_ptr<Material> Clone() const;
};

}  // namespace engine
