/*
 * Measures the stacked children, then writes their rects from the top down. Rebuild gets the
 * needed height from PreferredHeight, may resize the group through FitOwnHeight, and only then
 * reads the group's size, because the spare room depends on it. Both passes filter with TakesPart,
 * so they count the same children.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

bool TakesPart(const Node& child) { return child.ActiveSelf() && child.Rect(); }

}  // namespace

float VerticalLayoutGroup::PreferredHeight() const {
    const Vec2 groupSize = UiLayout::LocalSize(GetNode());
    float height = padding.top + padding.bottom;
    int count = 0;
    for (const auto& child : GetNode().Children()) {
        if (!TakesPart(*child)) continue;
        height += UiLayout::Size(*child->Rect(), groupSize).y;
        ++count;
    }
    return count > 0 ? height + spacing * static_cast<float>(count - 1) : height;
}

void VerticalLayoutGroup::Rebuild() {
    if (!GetNode().Rect()) return;
    const float needed = PreferredHeight();
    if (fitHeight) FitOwnHeight(needed);

    const Vec2 groupSize = UiLayout::LocalSize(GetNode());
    const float innerWidth = groupSize.x - padding.left - padding.right;
    const float spare = groupSize.y - needed;
    // A stack taller than the group starts at the top padding whatever the alignment.
    float y = padding.top + (spare > 0.0f ? spare * VerticalFraction(childAlignment) : 0.0f);
    for (const auto& child : GetNode().Children()) {
        if (!TakesPart(*child)) continue;
        RectData& rect = child->EnsureRect();
        // Read before SetFromParentTopLeft, which replaces the anchors and sizeDelta this size
        // comes from.
        Vec2 size = UiLayout::Size(rect, groupSize);
        if (childForceExpandWidth) size.x = innerWidth;
        const float x = padding.left + (innerWidth - size.x) * HorizontalFraction(childAlignment);
        UiLayout::SetFromParentTopLeft(rect, {x, y}, size);
        y += size.y + spacing;
    }
}

void VerticalLayoutGroup::FitOwnHeight(float height) {
    RectData& rect = GetNode().EnsureRect();
    const float parentHeight = GetNode().Parent() ? UiLayout::LocalSize(*GetNode().Parent()).y : 0.0f;
    // Solves size = anchor span + sizeDelta: 500 needed with anchors spanning half of a 600 parent
    // gives 200.
    rect.sizeDelta.y = height - (rect.anchorMax.y - rect.anchorMin.y) * parentHeight;
}

}  // namespace engine
