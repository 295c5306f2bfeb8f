// GamePanel: the in-game heads-up display.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/ProgressBar.h"
#include "game/frame/Panel.h"

namespace skyroutes {

class GamePanel : public Panel {
public:
    engine::Ref<engine::Node> cityPanel;
    engine::Ref<engine::Node> progressPanel;
    engine::Ref<engine::ProgressBar> levelbar;  // the city bar
};

}  // namespace skyroutes
