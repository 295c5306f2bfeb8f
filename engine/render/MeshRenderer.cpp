// MeshRenderer: shared and own materials, material alpha, and the mesh draw call.
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"

namespace engine {

// Reads such as GetAlpha and RenderQueue use whichever material is set without copying it, while
// SetAlpha goes through GetMaterial, so the first write clones the shared material and later
// writes reuse that clone.
void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> shared) {
    material = std::move(shared);
    ownsMaterial = false;
}

// SetSharedMaterial clears the ownership flag, so the next call here clones again; with no
// material set, a default one is made instead of dereferencing null.
Material& MeshRenderer::GetMaterial() {
    if (!ownsMaterial) {
        material = material ? material->Clone() : std::make_shared<Material>("Default");
        ownsMaterial = true;
    }
    return *material;
}

float MeshRenderer::GetAlpha() const { return material ? material->color.a : 1.0f; }

void MeshRenderer::SetAlpha(float alpha) { GetMaterial().color.a = alpha; }

int MeshRenderer::RenderQueue() const { return material ? material->RenderQueue() : Material::kGeometryQueue; }

void MeshRenderer::Submit(RenderBackend& backend, const CameraPass&) const {
    if (!mesh || !material) return;
    if (!mesh->IsValid()) {
        if (!reportedBadMesh)
            Log::Warning("MeshRenderer: [" + GetNode().Path() + "] mesh '" + mesh->Name() +
                         "' has mismatched attributes or indices, not drawn");
        reportedBadMesh = true;
        return;
    }
    backend.DrawMesh(*mesh, *material, GetNode().LocalToWorld());
}

}  // namespace engine
