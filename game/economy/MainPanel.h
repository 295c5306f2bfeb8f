// MainPanel: the main menu panel, showing the player's level and money.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/frame/Panel.h"

namespace skyroutes {

class MainPanel : public Panel {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> moneyText;

    void Start() override;
};

}  // namespace skyroutes
