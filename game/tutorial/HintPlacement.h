// HintPlacement: keeps a tutorial hint where it belongs beside another node, whatever the screen
// size and wherever that node is laid out or slides to: the hint's point `pivot` (its centre unless
// told; its foot for a plate that grows upward with its text) stays `offset` canvas units from the
// point `anchor` of the target's rect (fractions of its width and height, from its bottom-left
// corner). A hand points at its control this way from the middle of the edge it faces.
// Without a target it follows the control of the HintControl beside it, which may be made at run
// time. With a HintPulse beside it, the place is the pulse's home and the bob goes on around it.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace skyroutes {

class HintPlacement : public engine::Component {
public:
    engine::Ref<engine::Node> target;  // or none: the control of the HintControl beside it
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 offset{0.0f, 0.0f};
    engine::Vec2 pivot{0.5f, 0.5f};  // fractions of the hint's own rect
    // Where it stands instead while the screen is landscape, when its target stands elsewhere
    // there (a panel turned into a side column).
    struct Spot {
        engine::Vec2 anchor;
        engine::Vec2 offset;
        engine::Vec2 pivot;
    };
    std::optional<Spot> landscape;

    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }

private:
    void Place();
    engine::Node* Target();
    // The canvas point the hint's pivot belongs at, beside `to`.
    engine::Vec2 Wanted(const engine::Node& to, const Spot& spot) const;
    Spot Now() const;
};

}  // namespace skyroutes
