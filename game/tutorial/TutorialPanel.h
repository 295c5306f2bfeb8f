// TutorialPanel: the HUD's panel of the hand-and-text hints: one instruction text and one pointing
// hand, placed and animated by whichever hint is showing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Panel.h"

namespace skyroutes {

class TutorialPanel : public Panel {
public:
    engine::Ref<engine::Text> instruction;
    engine::Ref<engine::Image> hand;
};

}  // namespace skyroutes
