// MoneyLabel: shows the player's money on a text every frame. The counter of screens that hide the
// game panel and its money counter (the hangar), so the player still sees what there is to spend.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/FormattedInt.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class MoneyLabel : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void Update() override;

private:
    engine::FormattedInt shown{engine::FormatInt};
};

}  // namespace skyroutes
