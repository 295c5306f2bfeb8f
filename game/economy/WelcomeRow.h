// WelcomeRow: one row of the welcome-back panel, a plane that waits with its earnings or a flight
// still in the air; the panel fills it from the plane's card.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class WelcomeRow : public engine::Component {
public:
    engine::Ref<engine::Image> picture;  // the plane's
    engine::Ref<engine::Text> place;     // where it waits, or where it flies to
    engine::Ref<engine::Text> detail;    // what it does there
    engine::Ref<engine::Node> landedIcon;
    engine::Ref<engine::Node> flyingIcon;
    engine::Ref<engine::Node> earnings;  // shown for a plane that waits
    engine::Ref<engine::Text> amount;
};

}  // namespace skyroutes
