// Upgrade: a marker component of the hangar scene; it holds nothing and does nothing.
#pragma once

#include "engine/core/Component.h"

namespace skyroutes {

class Upgrade : public engine::Component {};

}  // namespace skyroutes
