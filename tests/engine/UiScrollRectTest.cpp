// Tests of scroll views: content follows a drag and stops at the ends, a drag that starts on a
// button scrolls without clicking it, and the viewport keeps hidden rows from being tapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// A viewport of 500x500 at (100,600)-(600,1100) holding 2000 units of content hung from its top,
// with a button row at the top of the content and one 600 below it (out of view).
class UiScrollRect : public UiTestScene {
protected:
    UiScrollRect() {
        Node& behind = Box(canvas, "behind", {{0, 0}, {1080, 1920}});
        behind.AddComponent<Image>();
        behind.AddComponent<Button>().AddListener("Test.behind", [this] { clicks.push_back("behind"); });

        Node& view = Box(canvas, "view", {{100, 600}, {600, 1100}});
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        content = &view.CreateChild("content");
        RectData& rect = content->EnsureRect();
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {0, 2000};
        scroll->content = content;
        AddRow("top", 1900);
        AddRow("hidden", 1300);
        Frames();
    }
    void AddRow(const std::string& name, float y) {
        Node& row = Box(*content, name, {{0, y}, {500, y + 100}});
        row.AddComponent<Image>();
        row.AddComponent<Button>().AddListener("Test." + name, [this, name] { clicks.push_back(name); });
    }
    float ContentOffset() const { return content->Rect()->anchoredPosition.y; }

    ScrollRect* scroll = nullptr;
    Node* content = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiScrollRect, ContentFollowsTheDragAndStopsAtBothEnds) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    Drag({300, 700}, {300, 1000});
    EXPECT_FLOAT_EQ(ContentOffset(), 300.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f - 300.0f / 1500.0f);

    Drag({300, 650}, {300, 1900}, 6);  // further than the content reaches
    EXPECT_FLOAT_EQ(ContentOffset(), 1500.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);

    Drag({300, 1000}, {300, 0}, 6);
    EXPECT_FLOAT_EQ(ContentOffset(), 500.0f);
    Drag({300, 1000}, {300, 0}, 6);
    EXPECT_FLOAT_EQ(ContentOffset(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(UiScrollRect, ADragThatStartsOnAButtonScrollsWithoutClickingIt) {
    Drag({300, 1050}, {300, 1080});
    EXPECT_FLOAT_EQ(ContentOffset(), 30.0f);
    EXPECT_TRUE(clicks.empty());
    Tap({300, 1060});
    EXPECT_EQ(clicks, std::vector<std::string>{"top"});
}

TEST_F(UiScrollRect, RowsOutsideTheViewportCannotBeTappedUntilScrolledIn) {
    // The hidden row lies at y 400..500 on the canvas, below the viewport.
    Tap({300, 450});
    EXPECT_EQ(clicks, std::vector<std::string>{"behind"});
    scroll->SetVerticalNormalizedPosition(1.0f - 400.0f / 1500.0f);
    EXPECT_FLOAT_EQ(ContentOffset(), 400.0f);
    Tap({300, 850});
    EXPECT_EQ(clicks, (std::vector<std::string>{"behind", "hidden"}));
}

}  // namespace
}  // namespace engine
