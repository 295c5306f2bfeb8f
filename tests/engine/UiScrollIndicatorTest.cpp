// Tests of the scroll indication: the bar and its thumb, and the fades at the edges beyond which
// content lies, for content that fits or not, at each end of its scroll and between; the indication
// keeps over a viewport that is resized, and taps reach the rows beneath it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollIndicator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

constexpr float kBarWidth = 10.0f;
constexpr float kBarOffset = 16.0f;
constexpr float kFadeLength = 80.0f;

// A viewport of 500x500 at (100,600)-(600,1100) in a window, its content hung from its top; the
// bar's track runs the view's whole height 16 units right of it.
class UiScrollIndicator : public UiTestScene {
protected:
    UiScrollIndicator() {
        Node& window = Box(canvas, "window", {{0, 0}, {1080, 1920}});
        view = &Box(window, "view", {{100, 600}, {600, 1100}});
        view->AddComponent<Image>();
        scroll = &view->AddComponent<ScrollRect>();
        content = &view->CreateChild("content");
        RectData& rect = content->EnsureRect();
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        scroll->content = content;
        Box(window, "after", {{0, 0}, {10, 10}});
        ScrollIndicator::Look look;
        look.fade = Color::Black();
        look.barWidth = kBarWidth;
        look.barOffset = kBarOffset;
        look.barInset = 0.0f;
        look.fadeLength = kFadeLength;
        indicator = &ScrollIndicator::On(*scroll, look);
    }
    // Content `height` tall, its top `scrolled` units above the view's.
    void Show(float height, float scrolled) {
        content->Rect()->sizeDelta.y = height;
        Frames();
        if (height > 500.0f) scroll->SetVerticalNormalizedPosition(1.0f - scrolled / (height - 500.0f));
        Frames();
    }
    static float FadeAlpha(const Image& fade) { return fade.GetNode().ActiveInHierarchy() ? fade.GetAlpha() : 0.0f; }

    Node* view = nullptr;
    ScrollRect* scroll = nullptr;
    Node* content = nullptr;
    ScrollIndicator* indicator = nullptr;
};

TEST_F(UiScrollIndicator, TheBarAndTheFadesShowHowMuchLiesBeyondTheView) {
    const struct {
        const char* what;
        float content;
        float scrolled;
        bool bar;
        float thumbTop;     // canvas y of the thumb's top
        float thumbBottom;
        float topFade;
        float bottomFade;
    } cases[] = {
        {"shorter than the view", 300, 0, false, 0, 0, 0, 0},
        {"as tall as the view", 500, 0, false, 0, 0, 0, 0},
        {"twice as tall, at the top", 1000, 0, true, 1100, 850, 0, 1},
        {"twice as tall, in the middle", 1000, 250, true, 975, 725, 1, 1},
        {"twice as tall, at the end", 1000, 500, true, 850, 600, 1, 0},
        {"twice as tall, just past the top", 1000, 40, true, 1080, 830, 0.5f, 1},
        {"forty times as tall, at the end: the thumb keeps its least length", 20000, 19500, true, 648, 600, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Show(c.content, c.scrolled);
        const Node& track = *indicator->track;
        ASSERT_EQ(track.ActiveInHierarchy(), c.bar);
        if (c.bar) {
            const UiRect bar = UiLayout::WorldRect(track);
            EXPECT_FLOAT_EQ(bar.min.x, 600 + kBarOffset - kBarWidth / 2);
            EXPECT_FLOAT_EQ(bar.max.x, 600 + kBarOffset + kBarWidth / 2);
            const UiRect thumb = UiLayout::WorldRect(*indicator->thumb);
            EXPECT_NEAR(thumb.max.y, c.thumbTop, 0.01f);
            EXPECT_NEAR(thumb.min.y, c.thumbBottom, 0.01f);
            EXPECT_FLOAT_EQ(thumb.Width(), kBarWidth);
        }
        EXPECT_NEAR(FadeAlpha(*indicator->topFade), c.topFade, 0.001f);
        EXPECT_NEAR(FadeAlpha(*indicator->bottomFade), c.bottomFade, 0.001f);
    }
}

TEST_F(UiScrollIndicator, TheFadesLieOverTheViewsEdgesAndDrawOverItsContentBeforeLaterSiblings) {
    Show(1000, 250);
    const UiRect top = UiLayout::WorldRect(indicator->topFade->GetNode());
    const UiRect bottom = UiLayout::WorldRect(indicator->bottomFade->GetNode());
    EXPECT_EQ(top, (UiRect{{100, 1100 - kFadeLength}, {600, 1100}}));
    EXPECT_EQ(bottom, (UiRect{{100, 600}, {600, 600 + kFadeLength}}));
    EXPECT_EQ(indicator->GetNode().SiblingIndex(), view->SiblingIndex() + 1);
}

TEST_F(UiScrollIndicator, ItKeepsOverAViewportThatIsResized) {
    Show(1000, 0);
    RectData& rect = *view->Rect();
    rect.anchoredPosition = {200, 100};
    rect.sizeDelta = {400, 1000};
    Frames();
    EXPECT_EQ(UiLayout::WorldRect(indicator->GetNode()), UiLayout::WorldRect(*view));
    EXPECT_FALSE(indicator->track->ActiveInHierarchy()) << "the content fits the taller view";
    EXPECT_FALSE(indicator->bottomFade->GetNode().ActiveInHierarchy());

    rect.sizeDelta = {400, 300};  // small views keep most of their rows clear of the fades
    Frames();
    EXPECT_FLOAT_EQ(UiLayout::WorldRect(indicator->bottomFade->GetNode()).Height(), 75.0f);
    EXPECT_NEAR(UiLayout::WorldRect(*indicator->thumb).Height(), 300.0f * 300.0f / 1000.0f, 0.01f);
}

TEST_F(UiScrollIndicator, RowsUnderAFadeStillTakeTaps) {
    std::vector<std::string> clicks;
    Node& row = Box(*content, "row", {{0, 500}, {500, 600}});  // just above the view's foot, under the bottom fade
    row.AddComponent<Image>();
    row.AddComponent<Button>().AddListener("Test.row", [&clicks] { clicks.push_back("row"); });
    Show(1000, 0);
    ASSERT_TRUE(indicator->bottomFade->GetNode().ActiveInHierarchy());
    Tap({300, 620});
    EXPECT_EQ(clicks, std::vector<std::string>{"row"});
}

}  // namespace
}  // namespace engine
