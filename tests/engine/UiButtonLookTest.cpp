// Tests of the look every button shows: pressed from the frame of the touch until the finger lets
// go, dimmed while it cannot be used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// A gold button is touched, disabled or hidden, and its look is read back from the image's drawn
// colour and the node's horizontal scale. The listener of every button the fixture makes raises
// one shared click counter, so a test can tell a change of look from a click. gtest builds a fresh
// fixture for each test, so the counter starts at zero there, while cases looped inside one test
// share it.
constexpr Color kGold = Color::Hex(0xF5C04A);

class UiButtonLook : public UiTestScene {
protected:
    // A gold button over `rect` (pivot at its bottom-left corner), counting its clicks.
    Button& MakeButton(Node& parent, UiRect rect) {
        Node& node = Box(parent, "button", rect);
        node.AddComponent<Image>().color = kGold;
        Button& button = node.AddComponent<Button>();
        // The listener captures the fixture, so the button must not be clicked after the fixture
        // is gone.
        button.AddListener("Test.Go", [this] { ++clicks; });
        return button;
    }
    // The button's own node must hold an Image, as MakeButton ensures, because the pointer is used
    // without a null check.
    static Color Drawn(const Button& button) { return button.GetNode().GetComponent<Image>()->DrawnColor(); }
    static float Scale(const Button& button) { return button.GetNode().LocalScale().x; }

    int clicks = 0;
};

TEST_F(UiButtonLook, APressShrinksAndDarkensTheButtonInTheFrameOfTheTouchUntilTheFingerLifts) {
    Button& button = MakeButton(canvas, {{100, 100}, {500, 300}});
    Frames();
    EXPECT_EQ(Drawn(button), kGold);

    Push(PointerPhase::Down, {300, 200});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_FLOAT_EQ(Scale(button), Button::kPressedScale);
    // Red must lose more than a tenth while alpha stays at 1, so the press darkens the button
    // without letting what lies behind show through.
    EXPECT_LT(Drawn(button).r, kGold.r * 0.9f);
    EXPECT_FLOAT_EQ(Drawn(button).a, 1.0f);
    EXPECT_EQ(clicks, 0);

    Push(PointerPhase::Up, {300, 200});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    EXPECT_EQ(Drawn(button), kGold);
    EXPECT_EQ(clicks, 1);
}

// The finger comes up inside the button's resting rect but outside its shrunken one.
TEST_F(UiButtonLook, AFingerThatLiftsOnTheEdgeOfAPressedButtonStillClicksIt) {
    Button& button = MakeButton(canvas, {{100, 100}, {500, 300}});
    // With the pivot at the bottom left, the pressed right edge lies at 100 + 400 * scale, so x =
    // 495 is outside it for any scale below 0.9875.
    Push(PointerPhase::Down, {495, 295});
    Push(PointerPhase::Up, {495, 295});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

TEST_F(UiButtonLook, APressThatEndsWithoutAClickStillLeavesTheButtonAtRest) {
    const struct {
        const char* name;
        bool scrolled;  // a scroll view under the button takes the finger's drag
    } cases[] = {{"dragged away by its scroll view", true}, {"hidden while held", false}};
    for (const auto& c : cases) {
        Node& viewport = Box(canvas, c.name, {{0, 0}, {1080, 1000}});
        viewport.AddComponent<Image>();
        Node& content = Box(viewport, "content", {{0, 0}, {1080, 2000}});
        viewport.AddComponent<ScrollRect>().content = content;
        Button& button = MakeButton(content, {{100, 100}, {500, 300}});
        Push(PointerPhase::Down, {300, 200});
        ASSERT_TRUE(button.IsPressed()) << c.name;
        if (c.scrolled) {
            Push(PointerPhase::Move, {300, 260});
            Push(PointerPhase::Move, {300, 320});
        } else {
            viewport.SetActive(false);
            // A frame passes while the viewport is hidden and the finger is still down; showing it
            // again must not bring the press back.
            Frames();
            viewport.SetActive(true);
        }
        EXPECT_FALSE(button.IsPressed()) << c.name;
        EXPECT_FLOAT_EQ(Scale(button), 1.0f) << c.name;
        // The finger still has to lift, so that the next case begins with a new press.
        Push(PointerPhase::Up, {300, 320});
        Frames();
        EXPECT_EQ(Drawn(button), kGold) << c.name;
        EXPECT_EQ(clicks, 0) << c.name;
        viewport.SetActive(false);
    }
}

TEST_F(UiButtonLook, AButtonThatCannotBeUsedIsDrawnDimmedYetOpaqueWithItsMarkAndTakesNoPress) {
    Node& panel = Box(canvas, "panel", {{0, 0}, {1080, 1000}});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Button& button = MakeButton(panel, {{100, 100}, {500, 300}});
    Node& mark = Box(panel, "not enough", {{100, 300}, {500, 350}});
    button.disabledMark = mark;
    Frames();
    EXPECT_FALSE(mark.ActiveSelf());
    // The button can be blocked by its own flag or by the group above it; each flag is restored
    // before the other is tried, so only one is off at a time.
    for (bool byGroup : {false, true}) {
        (byGroup ? group.interactable : button.interactable) = false;
        Frames();
        EXPECT_LT(Drawn(button).g, kGold.g * 0.6f) << byGroup;
        EXPECT_FLOAT_EQ(Drawn(button).a, 1.0f) << byGroup;
        EXPECT_TRUE(mark.ActiveSelf()) << "not told by colour alone";
        Push(PointerPhase::Down, {300, 200});
        // Checked before the finger lifts, since a scale of 1 after the lift would prove nothing.
        EXPECT_FLOAT_EQ(Scale(button), 1.0f) << byGroup;
        Push(PointerPhase::Up, {300, 200});
        EXPECT_EQ(clicks, 0) << byGroup;

        (byGroup ? group.interactable : button.interactable) = true;
        Frames();
        EXPECT_EQ(Drawn(button), kGold) << byGroup;
        EXPECT_FALSE(mark.ActiveSelf()) << byGroup;
    }
}

}  // namespace
}  // namespace engine
