// StatisticsRowTemplate: "StatisticsRow", one row of the statistics screen's route and plane lists.
#pragma once

#include "engine/core/Node.h"

namespace skyroutes {

struct StatisticsRowTemplate {
    static constexpr float kWidth = 936.0f;
    static constexpr float kHeight = 130.0f;

    // Root: StatisticsRow; the picture at the left, title over figures, the coins at the right.
    static void Build(engine::Node& root);
};

}  // namespace skyroutes
