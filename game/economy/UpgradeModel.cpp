// UpgradeModel: the hangar plane model's staff group and shell material.
#include "game/economy/UpgradeModel.h"

namespace skyroutes {

engine::Node* UpgradeModel::StaffGroup() const {
    if (Staffs.empty() || !Staffs[0]) return nullptr;
    return Staffs[0]->Parent();
}

void UpgradeModel::SetShell(std::shared_ptr<engine::Material> material) {
    AlphaMat = std::move(material);
    for (const engine::Ref<engine::MeshRenderer>& shell : shells)
        if (shell) shell->SetSharedMaterial(AlphaMat);
}

}  // namespace skyroutes
