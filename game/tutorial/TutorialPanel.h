// TutorialPanel: the panel that holds the hand-and-text hints.
#pragma once

#include "game/frame/Panel.h"

namespace skyroutes {

class TutorialPanel : public Panel {};

}  // namespace skyroutes
