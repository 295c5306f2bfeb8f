// SpriteRenderer: a textured, tinted rectangle at its node, optionally turned to face the camera
// that draws it (a billboard). Drawn in the transparent queue; fades act on its colour's alpha.
#pragma once

#include <string>

#include "engine/core/AlphaTarget.h"
#include "engine/core/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer, public AlphaTarget {
public:
    std::string sprite;  // texture name; empty: a plain rectangle in `color`
    Color color = Color::White();
    Vec2 size{1.0f, 1.0f};  // world units, before the node's scale
    bool billboard = false;  // faces the camera instead of following the node's rotation

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    int RenderQueue() const override;
    // Where the unit quad goes for a camera: the node's transform, or for a billboard the node's
    // position and scale with the camera's rotation; `size` applied either way.
    Mat4 MatrixFor(const CameraPass& pass) const;

protected:
    void Submit(RenderBackend& backend, const CameraPass& pass) const override;
};

}  // namespace engine
