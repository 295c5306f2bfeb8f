// ItemButton: one row of the destination list; tapping it sends the plane there.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class AirPort;
class ItemPlane;

class ItemButton : public engine::Component {
public:
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> reward;
    engine::Ref<engine::Text> time;
    engine::Ref<engine::Node> vipicon;
    engine::Ref<AirPort> air;
    engine::Ref<engine::Image> icon;
    engine::Ref<ItemPlane> IP;

    void StartGo();
};

}  // namespace skyroutes
