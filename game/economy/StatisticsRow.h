// StatisticsRow: one row of the statistics screen's lists (a route or a plane): a picture, a title,
// a line of figures under it and the coins it earned. The title wraps rather than shrinks: the row
// grows to hold its lines over the figures.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class StatisticsRow : public engine::Component {
public:
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Text> amount;
    float minHeight = 0.0f;  // canvas units
    float margin = 0.0f;     // above the title and below the figures

    // Before the list's layout in LateUpdate, so it stacks this frame's heights.
    void Update() override { Fit(); }
    void Fit();
};

}  // namespace skyroutes
