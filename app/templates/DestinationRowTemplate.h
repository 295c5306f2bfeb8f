// DestinationRowTemplate: "parent", one row of the destination list.
#pragma once

#include "engine/core/Node.h"

namespace skyroutes {

struct DestinationRowTemplate {
    static constexpr const char* kPath = "parent";
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 150.0f;

    // Root: ItemButton and the button that sends the plane; picture, name, reward, time, VIP badge.
    static void Build(engine::Node& root);
};

}  // namespace skyroutes
