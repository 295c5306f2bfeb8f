// NonDrawingGraphic: an invisible touch area; it puts nothing on screen but takes the pointer.
#pragma once

#include "engine/ui/TouchArea.h"

namespace skyroutes {

class NonDrawingGraphic : public engine::TouchArea {};

}  // namespace skyroutes
