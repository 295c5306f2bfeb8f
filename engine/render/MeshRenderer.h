// MeshRenderer: draws a mesh with a material at its node. The material is shared with other
// renderers until GetMaterial() is called, which gives this renderer its own copy from then on;
// fading (AlphaTarget) changes that copy, so a fade never leaks into other renderers.
#pragma once

#include <memory>

#include "engine/core/AlphaTarget.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer, public AlphaTarget {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> meshToDraw, std::shared_ptr<Material> sharedMaterial)
        : mesh(std::move(meshToDraw)), material(std::move(sharedMaterial)) {}

    std::shared_ptr<Mesh> mesh;

    // The material drawn with: the shared one, or this renderer's own copy once it has one.
    const std::shared_ptr<Material>& GetSharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> shared);
    // This renderer's own material, copied from the shared one (or a default) on first use.
    Material& GetMaterial();
    bool HasOwnMaterial() const { return ownsMaterial; }

    float GetAlpha() const override;
    void SetAlpha(float alpha) override;

    int RenderQueue() const override;

protected:
    void Submit(RenderBackend& backend, const CameraPass& pass) const override;

private:
    std::shared_ptr<Material> material;
    bool ownsMaterial = false;
    mutable bool reportedBadMesh = false;  // logged once, not every frame
};

}  // namespace engine
