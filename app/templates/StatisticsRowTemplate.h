// StatisticsRowTemplate: "StatisticsRow", one row of the statistics screen's route and plane lists.
#pragma once

#include "engine/core/Node.h"

namespace skyroutes {

struct StatisticsRowTemplate {
    static constexpr float kWidth = 936.0f;
    static constexpr float kHeight = 130.0f;  // the least; a title of two lines makes it taller
    static constexpr float kMargin = 12.0f;   // above the title and below the figures
    static constexpr float kTextLeft = 140.0f;
    static constexpr float kTitleWidth = 515.0f;  // up to the coin

    // Root: StatisticsRow; the picture at the left, title over figures, the coins at the right.
    static void Build(engine::Node& root);
};

}  // namespace skyroutes
