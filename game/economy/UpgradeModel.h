// UpgradeModel: a plane model in the hangar: its part models, its four body variants, its
// see-through shell material and the tier it shows.
// Spelt so on purpose (bindings, records and scripts use them): `bodys`, `Fuels`, `Staffs`.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace skyroutes {

class UpgradeModel : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> Engines;
    std::vector<engine::Ref<engine::Node>> Wings;
    std::vector<engine::Ref<engine::Node>> Staffs;  // the staff figures; their parent is the staff group
    std::vector<engine::Ref<engine::Node>> Chairs;
    std::vector<engine::Ref<engine::Node>> Fuels;
    std::vector<engine::Ref<engine::Node>> bodys;
    std::shared_ptr<engine::Material> AlphaMat;
    int planebodyLevel = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> shells;  // draw the shell, one per body variant

    // Makes `material` the shells', both for fades and for drawing.
    void SetShell(std::shared_ptr<engine::Material> material);

    // The parent of the first staff figure, or null when the model has none.
    engine::Node* StaffGroup() const;
};

}  // namespace skyroutes
