// SpriteRenderer: placement of the sprite's quad and its draw call.
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"

namespace engine {

// Draws the sprite as a quad in the transparent queue: Submit hands the backend the matrix that
// MatrixFor works out for the camera of the pass.
int SpriteRenderer::RenderQueue() const { return Material::kTransparentQueue; }

Mat4 SpriteRenderer::MatrixFor(const CameraPass& pass) const {
    const Vec3 sizeScale{size.x, size.y, 1.0f};
    const Node& node = GetNode();
    if (billboard) return TRS(node.Position(), pass.rotation, node.LossyScale() * sizeScale);
    // The size scales first, in the node's own axes, before its rotation.
    return glm::scale(node.LocalToWorld(), sizeScale);
}

void SpriteRenderer::Submit(RenderBackend& backend, const CameraPass& pass) const {
    backend.DrawSprite(*this, MatrixFor(pass));
}

}  // namespace engine
