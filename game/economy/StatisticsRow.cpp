/*
 * Sets the row's height every frame from its wrapped title and its figures: both heights plus the
 * margin twice, but at least minHeight, and nothing without both texts.
 */
#include "game/economy/StatisticsRow.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/UiLayout.h"

namespace skyroutes {

void StatisticsRow::Fit() {
    if (!title || !detail) return;
    const float titleHeight = title->PreferredHeight();
    title->GetNode().EnsureRect().sizeDelta.y = titleHeight;
    const float detailHeight = engine::UiLayout::LocalSize(detail->GetNode()).y;
    GetNode().EnsureRect().sizeDelta.y = std::max(minHeight, titleHeight + detailHeight + 2.0f * margin);
}

}  // namespace skyroutes
