// Tests of the components that make a look follow state: ShownWhile and ListWindowFitter.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/ListWindowFitter.h"
#include "engine/ui/ShownWhile.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// Small node trees are built by hand to check components that set other nodes' visibility or size
// from a condition or a list of rows. Each change is followed by a frame before the result is
// read, because the components catch up as frames run.
class UiFollowers : public UiTestScene {};

TEST_F(UiFollowers, NodesAreShownExactlyWhileTheConditionHoldsAndHiddenWithoutOne) {
    Node& screen = Box(canvas, "screen", {{0, 0}, {100, 100}});
    Node& first = Box(screen, "first", {{0, 0}, {10, 10}});
    Node& second = Box(screen, "second", {{0, 0}, {10, 10}});
    ShownWhile& shown = screen.AddComponent<ShownWhile>();
    shown.shown = {first, second};
    Frames();
    EXPECT_FALSE(first.ActiveSelf()) << "no condition never holds";
    bool holds = true;
    // The lambda holds a reference to the local flag, so changing the flag is enough and it must
    // outlive every later frame.
    shown.condition = [&holds] { return holds; };
    for (bool state : {true, false, true}) {
        holds = state;
        Frames();
        EXPECT_EQ(first.ActiveSelf(), state);
        EXPECT_EQ(second.ActiveSelf(), state);
    }
    // The destroyed node stays listed in shown.
    engine::Destroy(&second);
    holds = false;
    Frames();  // a node gone meanwhile is passed over
    EXPECT_FALSE(first.ActiveSelf());
}

// Rows of 100 with 10 between them; the window keeps 300 for its title and button.
TEST_F(UiFollowers, AListWindowIsAsTallAsItsRowsUpToItsMost) {
    Node& window = Box(canvas, "window", {{0, 0}, {500, 1000}});
    Node& viewport = Box(window, "viewport", {{0, 150}, {500, 850}});
    Node& content = Box(viewport, "content", {{0, 0}, {500, 0}});
    VerticalLayoutGroup& list = content.AddComponent<VerticalLayoutGroup>();
    list.spacing = 10;
    ListWindowFitter& fitter = window.AddComponent<ListWindowFitter>();
    fitter.list = list;
    fitter.viewport = viewport;
    fitter.around = 300;
    fitter.maxListHeight = 650;
    // n rows need 100 * n + 10 * (n - 1): 3 give 320, and 6 give 650, just reaching the most
    // allowed. No rows give 0, not -10, and going from 6 to 2 checks that the window also shrinks.
    const struct {
        int rows;
        float list;
    } cases[] = {{0, 0}, {1, 100}, {3, 320}, {6, 650}, {2, 210}};
    std::vector<Node*> rows;
    for (const auto& c : cases) {
        while (static_cast<int>(rows.size()) < c.rows) rows.push_back(&Box(content, "row", {{0, 0}, {500, 100}}));
        // Surplus rows are hidden, not destroyed, so they remain children of the content and must
        // not count towards its height.
        while (static_cast<int>(rows.size()) > c.rows) {
            rows.back()->SetActive(false);
            rows.pop_back();
        }
        Frames();
        EXPECT_FLOAT_EQ(viewport.Rect()->sizeDelta.y, c.list) << c.rows;
        EXPECT_FLOAT_EQ(window.Rect()->sizeDelta.y, c.list + 300.0f) << c.rows;
    }
}

}  // namespace
}  // namespace engine
