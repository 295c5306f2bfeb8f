// Renderer: the base of components that put something on screen. While enabled on an active node
// it is known to the render world, which advances it once a frame and asks it to submit its draw
// calls to every camera whose culling mask holds its layer.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Renderer : public Component {
public:
    static constexpr int kLayerCount = 32;

    int layer = 0;  // 0 to 31; out-of-range values count as the nearest layer
    // Drawn before the rest of its camera's renderers (in their usual order among themselves),
    // for things that rarely change and that everything else is seen over or behind: a backend
    // may keep their picture. Blended ones so go before opaque ones that stand within them.
    bool backdrop = false;

    // Register and unregister; a subclass that overrides them calls these first.
    void OnEnable() override;
    void OnDisable() override;

    // Draw order: lower first; from Material::kFirstBlendedQueue on, farthest first.
    virtual int RenderQueue() const = 0;
    std::uint32_t LayerBit() const;

protected:
    friend class RenderWorld;

    // Subclasses that override AdvanceFrame pass true: the render world's walk after LateUpdate
    // then visits them alone, not every mesh and sprite of the scene.
    explicit Renderer(bool advances = false) : advancesEachFrame(advances) {}

    // Once a frame after LateUpdate, before any camera draws (trails record, particles move).
    virtual void AdvanceFrame() {}
    virtual void Submit(RenderBackend& backend, const CameraPass& pass) const = 0;

private:
    bool advancesEachFrame;
};

}  // namespace engine
