// Tests of VerticalLayoutGroup: active children stacked from the top with padding and spacing,
// aligned across, stretched to the width, and the group fitted to its stack.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// A 400x1000 group at the canvas origin with padding left 10, right 20, top 30, bottom 40,
// spacing 5, and children 100 wide of heights 100, 200, (an inactive one), 50.
class UiLayoutGroup : public UiTestScene {
protected:
    UiLayoutGroup() {
        groupNode = &Box(canvas, "group", {{0, 0}, {400, 1000}});
        group = &groupNode->AddComponent<VerticalLayoutGroup>();
        group->padding = {10, 20, 30, 40};
        group->spacing = 5;
        for (float height : {100.0f, 200.0f, 999.0f, 50.0f}) children.push_back(&Child(height));
        children[2]->SetActive(false);
    }
    Node& Child(float height) {
        Node& child = groupNode->CreateChild("row");
        RectData& rect = child.EnsureRect();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 0};  // stretched across: its width comes from the group, unless the group sets it
        rect.sizeDelta = {-300, height};
        return child;
    }
    UiRect RectOf(int index) const { return UiLayout::WorldRect(*children[static_cast<std::size_t>(index)]); }

    Node* groupNode = nullptr;
    VerticalLayoutGroup* group = nullptr;
    std::vector<Node*> children;
};

TEST_F(UiLayoutGroup, ActiveChildrenStackFromTheTopInsideThePadding) {
    const struct {
        TextAnchor alignment;
        float x;  // left edge of every child
        float top;  // top edge of the first
    } cases[] = {
        {TextAnchor::UpperLeft, 10, 970},
        {TextAnchor::UpperCenter, 10 + 270 / 2.0f, 970},
        {TextAnchor::MiddleRight, 280, 970 - (1000 - 430) / 2.0f},  // stack with padding: 430 tall
    };
    for (const auto& c : cases) {
        group->childAlignment = c.alignment;
        group->Rebuild();
        EXPECT_EQ(RectOf(0), (UiRect{{c.x, c.top - 100}, {c.x + 100, c.top}})) << static_cast<int>(c.alignment);
        EXPECT_EQ(RectOf(1), (UiRect{{c.x, c.top - 305}, {c.x + 100, c.top - 105}}));
        EXPECT_EQ(RectOf(3), (UiRect{{c.x, c.top - 360}, {c.x + 100, c.top - 310}}));
    }
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 430.0f);
}

TEST_F(UiLayoutGroup, ForcedWidthStretchesChildrenAndAFittedGroupTakesTheStacksHeight) {
    group->childForceExpandWidth = true;
    group->fitHeight = true;
    children[2]->SetActive(true);
    Frames();  // the group lays itself out every frame
    EXPECT_FLOAT_EQ(UiLayout::WorldRect(*groupNode).Height(), 430.0f + 999.0f + 5.0f);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(RectOf(i).Width(), 370.0f);
    EXPECT_FLOAT_EQ(RectOf(0).max.y, 1434.0f - 30.0f);
}

}  // namespace
}  // namespace engine
