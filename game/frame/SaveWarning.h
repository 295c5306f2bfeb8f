// SaveWarning: tells the player, once a run, that progress cannot be saved (a read-only data folder
// or a full disk): the game goes on from the saved state and the store keeps trying to save, so a
// short notice is all the player needs; it is not shown again for each save that fails.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace skyroutes {

class SaveWarning : public engine::Component {
public:
    static constexpr float kShownSeconds = 6.0f;

    engine::Ref<engine::Node> notice;  // inactive until shown

    void Update() override;

private:
    engine::Routine HideLater();

    // Once a run: a reload of the scene builds the warning again.
    static inline bool told = false;
};

}  // namespace skyroutes
