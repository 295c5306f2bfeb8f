// UpgradeModel: the hangar plane model's staff group lookup.
#include "game/economy/UpgradeModel.h"

namespace skyroutes {

engine::Node* UpgradeModel::StaffGroup() const {
    if (Staffs.empty() || !Staffs[0]) return nullptr;
    return Staffs[0]->Parent();
}

}  // namespace skyroutes
