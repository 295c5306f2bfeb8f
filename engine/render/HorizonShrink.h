// HorizonShrink: a 3D marker standing on a sphere (a pin on a globe) shrinks to nothing as the main
// camera sees it come near the sphere's horizon, so it never hangs in the sky past the sphere's
// edge where the ground it stands on is hidden. It scales its node about the node's own origin,
// from the scale it had when it started; a node held above the ground (a parked plane) can instead
// be judged by its ground and sink into it as it shrinks, so no part of it rises past the edge.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class HorizonShrink : public Component {
public:
    Vec3 centre{0.0f};     // world centre of the sphere
    float hiddenAt = 0.0f;  // the facing cosine (ScreenAnchors::Facing) at which the node is gone
    float band = 0.15f;     // cosines above hiddenAt over which it grows back to its full size
    // Above 0: the sphere's radius, and the facing is that of the ground under the node, towards
    // which the node moves as it shrinks. 0: the facing of the node itself, which stays in place.
    float groundRadius = 0.0f;

    void Start() override;
    void LateUpdate() override;

    // 0 to 1: the share of its full size the node has now.
    float Share() const { return share; }

private:
    float ShareAt(Vec3 point, Vec3 eye) const;
    void SinkToward(Vec3 ground, Vec3 full);

    Vec3 fullScale{1.0f};
    Vec3 fullPosition{0.0f};  // local
    float share = 1.0f;
};

}  // namespace engine
