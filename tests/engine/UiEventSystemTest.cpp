// Tests of pointer routing: which element a finger reaches, what blocks it, how presses become
// clicks and drags, and what the game learns from IsPointerOverUi.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Records the press events it is sent.
class PressProbe : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    // Events are kept in order of arrival, so tests can compare the whole sequence, including what
    // must not have been sent.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
};

// Records the press and drag events it is sent.
class PointerProbe : public PressProbe, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    // Drag events go into the inherited list, which shows how they interleave with the press
    // events.
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

using Strings = std::vector<std::string>;

// Clicks are logged by button name in the order they happen, so a single comparison shows both who
// was clicked and that nobody else was.
class UiEventSystem : public UiTestScene {
protected:
    // A button with an image over `rect`, counting its clicks under its name.
    Button& MakeButton(Node& parent, const std::string& name, UiRect rect) {
        Node& node = Box(parent, name, rect);
        node.AddComponent<Image>();
        Button& button = node.AddComponent<Button>();
        // The name is captured by value because the parameter is a reference, often to a temporary
        // that is gone once MakeButton's caller moves on.
        button.AddListener("Test." + name, [this, name] { clicks.push_back(name); });
        return button;
    }
    // Hands over the log and leaves it empty, so each check covers only the taps made since the
    // previous one.
    Strings TakeClicks() { return std::exchange(clicks, {}); }

    Strings clicks;
};

TEST_F(UiEventSystem, TheTopmostTargetUnderTheFingerTakesTheTap) {
    MakeButton(canvas, "back", {{0, 0}, {500, 500}});
    MakeButton(canvas, "front", {{250, 250}, {750, 750}});
    // Both buttons cover (300, 300), and the later sibling wins; (100, 100) lies only in the
    // first.
    Tap({300, 300});
    EXPECT_EQ(TakeClicks(), Strings{"front"});
    Tap({100, 100});
    EXPECT_EQ(TakeClicks(), Strings{"back"});

    // Canvases stack by sort order, whatever order they came in.
    Node& overlay = NewCanvas("Overlay", -1);
    MakeButton(overlay, "overlay", {{0, 0}, {1080, 1920}});
    Tap({300, 300});
    EXPECT_EQ(TakeClicks(), Strings{"front"});
    // The order is changed on a canvas already in use, and the next tap must respect it. The
    // overlay fills the screen, so it now also takes the point that "front" took before.
    overlay.GetComponent<Canvas>()->sortOrder = 1;
    Tap({300, 300});
    EXPECT_EQ(TakeClicks(), Strings{"overlay"});
    Tap({1000, 1800});
    EXPECT_EQ(TakeClicks(), Strings{"overlay"});
}

TEST_F(UiEventSystem, WhatLetsTheFingerThroughAndWhatSwallowsIt) {
    // The expected clicks tell three outcomes apart: "front" took the tap, "back" got it because
    // the front one let it through, or nobody did because the front one swallowed it. A button
    // that cannot be used swallows the tap, while one whose image is no target lets it pass.
    const struct {
        const char* name;
        std::function<void(Button& front)> change;
        Strings clicked;
    } cases[] = {
        {"nothing changed", [](Button&) {}, {"front"}},
        {"group lets raycasts through",
         [](Button& b) { b.GetNode().AddComponent<CanvasGroup>().blocksRaycasts = false; },
         {"back"}},
        {"image is no raycast target", [](Button& b) { b.GetComponent<Image>()->raycastTarget = false; }, {"back"}},
        {"image disabled", [](Button& b) { b.GetComponent<Image>()->SetEnabled(false); }, {"back"}},
        {"node inactive", [](Button& b) { b.GetNode().SetActive(false); }, {"back"}},
        {"fully transparent", [](Button& b) { b.GetComponent<Image>()->SetAlpha(0.0f); }, {"front"}},
        {"button not interactable", [](Button& b) { b.interactable = false; }, {}},
        {"group not interactable", [](Button& b) { b.GetNode().AddComponent<CanvasGroup>().interactable = false; }, {}},
    };
    // Both buttons share one rect, so only the change made to the front one decides the result.
    // The holder is destroyed at once, before the next case, so its buttons cannot take that
    // case's tap.
    for (const auto& c : cases) {
        Node& holder = Box(canvas, c.name, {{0, 0}, {1080, 1920}});
        MakeButton(holder, "back", {{0, 0}, {500, 500}});
        c.change(MakeButton(holder, "front", {{0, 0}, {500, 500}}));
        Tap({250, 250});
        EXPECT_EQ(TakeClicks(), c.clicked) << c.name;
        DestroyImmediate(&holder);
    }
}

TEST_F(UiEventSystem, ATapOnALabelInsideAButtonClicksTheButton) {
    Button& button = MakeButton(canvas, "button", {{100, 100}, {500, 300}});
    Box(button.GetNode(), "label", {{10, 10}, {390, 190}}).AddComponent<Text>().SetText("Go");
    // In the label's own space this is (100, 100), well inside its rect, so the text is hit first.
    // It has no click handler, and the click goes to the button above it in the tree.
    Tap({200, 200});
    EXPECT_EQ(TakeClicks(), Strings{"button"});
}

TEST_F(UiEventSystem, AClickNeedsTheFingerToComeUpOnTheElementItWentDownOn) {
    auto& a = Box(canvas, "a", {{0, 0}, {400, 400}});
    a.AddComponent<Image>();
    auto& probeA = a.AddComponent<PressProbe>();
    auto& b = Box(canvas, "b", {{600, 0}, {1000, 400}});
    b.AddComponent<Image>();
    auto& probeB = b.AddComponent<PressProbe>();

    Push(PointerPhase::Down, {100, 100});
    // The finger lifts over b, so a still gets its "up" but no click, and b hears nothing because
    // the press did not begin there.
    Push(PointerPhase::Move, {700, 100});
    Push(PointerPhase::Up, {700, 100});
    EXPECT_EQ(probeA.events, (Strings{"down", "up"}));
    EXPECT_EQ(probeB.events, Strings{});

    probeA.events.clear();
    Push(PointerPhase::Down, {100, 100});
    Push(PointerPhase::Move, {700, 100});
    // Leaving the element does not cancel the click for good; what counts is where the finger
    // lifts. PressProbe handles no drags, so the long move does not turn the press into one.
    Push(PointerPhase::Move, {120, 100});
    Push(PointerPhase::Up, {120, 100});
    EXPECT_EQ(probeA.events, (Strings{"down", "up", "click"}));
    EXPECT_EQ(probeB.events, Strings{});
}

TEST_F(UiEventSystem, DragsStartPastTheThresholdAndEndWhenTheFingerComesUp) {
    auto& node = Box(canvas, "pad", {{0, 0}, {1000, 1000}});
    node.AddComponent<Image>();
    auto& probe = node.AddComponent<PointerProbe>();
    Push(PointerPhase::Down, {100, 100});
    // One unit short of the threshold, so no drag may begin yet.
    Push(PointerPhase::Move, {100 + EventSystem::kDragThreshold - 1, 100});
    EXPECT_EQ(probe.events, Strings{"down"});
    // The first move past the threshold sends both "begin" and a "drag"; the second sends only
    // another "drag".
    Push(PointerPhase::Move, {200, 100});
    Push(PointerPhase::Move, {300, 100});
    Push(PointerPhase::Up, {300, 100});
    // It took the press and the drag itself, so the click still counts.
    EXPECT_EQ(probe.events, (Strings{"down", "begin", "drag", "drag", "up", "click", "end"}));
}

TEST_F(UiEventSystem, AnElementDestroyedOrAFingerLostMidPressEndsThePressWithoutAClick) {
    Button& button = MakeButton(canvas, "doomed", {{0, 0}, {400, 400}});
    Push(PointerPhase::Down, {100, 100});
    Destroy(&button.GetNode());
    Frames();
    // The pressed button is gone by now, so this lift must neither click nor reach for the
    // destroyed node.
    Push(PointerPhase::Up, {100, 100});
    EXPECT_EQ(TakeClicks(), Strings{});

    auto& node = Box(canvas, "pad", {{0, 0}, {400, 400}});
    node.AddComponent<Image>();
    auto& probe = node.AddComponent<PointerProbe>();
    Push(PointerPhase::Down, {100, 100});
    // A single move of 200 units is enough to start the drag, so both a press and a drag are open
    // when the input is reset.
    Push(PointerPhase::Move, {300, 100});
    Input::Reset();  // the window lost focus with the finger down
    Frames();
    // The reset has already closed the press with "up" and "end", without a click, so this late
    // lift must add no second pair.
    Push(PointerPhase::Up, {300, 100});
    EXPECT_EQ(probe.events, (Strings{"down", "begin", "drag", "up", "end"}));
}

TEST_F(UiEventSystem, AModalPanelsBackdropComesAndGoesWithItAndTakesTheTapsThatMissIt) {
    MakeButton(canvas, "world", {{0, 0}, {1080, 1920}});
    // The backdrop is made after the world button and before the panel, so sibling order puts it
    // over the one and under the other.
    Node& backdrop = Box(canvas, "backdrop", {{0, 0}, {1080, 1920}});
    backdrop.AddComponent<Image>().color = Modal::kDim;
    backdrop.SetActive(false);
    Button& panel = MakeButton(canvas, "panel", {{200, 200}, {800, 800}});
    panel.GetNode().AddComponent<Modal>().backdrop = backdrop;
    panel.GetNode().SetActive(false);
    Tap({100, 100});
    EXPECT_EQ(TakeClicks(), Strings{"world"});

    panel.GetNode().SetActive(true);
    // No frame has run since the panel was shown: the backdrop has to follow at once.
    EXPECT_TRUE(backdrop.ActiveSelf());
    // This point misses the panel, which starts at 200, and lands on the backdrop. That has no
    // click handler, so the tap is lost and "world" gets nothing; only the next tap clicks.
    Tap({100, 100});
    Tap({500, 500});
    EXPECT_EQ(TakeClicks(), Strings{"panel"});

    panel.GetNode().SetActive(false);
    EXPECT_FALSE(backdrop.ActiveSelf());
    Tap({100, 100});
    EXPECT_EQ(TakeClicks(), Strings{"world"});
}

TEST_F(UiEventSystem, WhetherATapReachesANodeCanLookThroughOneTreeWhileTheTapItselfDoesNot) {
    Button& button = MakeButton(canvas, "button", {{0, 0}, {400, 400}});
    Box(button.GetNode(), "label", {{10, 10}, {390, 390}}).AddComponent<Text>().SetText("Go");
    // The layer fills the screen but draws nothing itself, so only the cover inside it can block a
    // tap.
    Node& layer = Box(canvas, "layer", {{0, 0}, {1080, 1920}});
    MakeButton(layer, "cover", {{0, 0}, {200, 200}});
    EventSystem& events = EventSystem::Current();
    EXPECT_TRUE(events.Reaches(button.GetNode(), {300, 300}));  // on its label
    EXPECT_FALSE(events.Reaches(button.GetNode(), {100, 100}));
    // Passing the layer leaves its whole tree out of the test, so the cover no longer hides the
    // button.
    EXPECT_TRUE(events.Reaches(button.GetNode(), {100, 100}, &layer));
    // Looking through the layer does not stretch the button: 600 is beyond its edge at 400.
    EXPECT_FALSE(events.Reaches(button.GetNode(), {600, 600}, &layer));
    Tap({100, 100});
    EXPECT_EQ(TakeClicks(), Strings{"cover"});
}

TEST_F(UiEventSystem, AMaskHidesFromTheFingerThePartOfItsContentItClips) {
    MakeButton(canvas, "back", {{0, 0}, {1000, 1000}});
    Node& viewport = Box(canvas, "viewport", {{0, 0}, {500, 500}});
    RectMask& mask = viewport.AddComponent<RectMask>();
    Node& list = Box(viewport, "list", {{0, 0}, {1000, 1000}});
    MakeButton(list, "row", {{0, 0}, {1000, 200}});
    Tap({300, 100});
    EXPECT_EQ(TakeClicks(), Strings{"row"});
    // The row is 1000 wide, so x = 700 is inside its rect but outside the 500 wide mask, and the
    // tap falls through to "back".
    Tap({700, 100});
    EXPECT_EQ(TakeClicks(), Strings{"back"});
    mask.SetEnabled(false);
    Tap({700, 100});
    EXPECT_EQ(TakeClicks(), Strings{"row"});
}

// What the window's frame loop asks before it turns a ctrl-drag or a wheel into a pinch.
TEST_F(UiEventSystem, APressLandsOnAControlOnlyWhereSomethingThereTakesClicks) {
    Button& button = MakeButton(canvas, "button", {{0, 0}, {400, 400}});
    Node& label = Box(button.GetNode(), "label", {{50, 50}, {150, 150}});
    // The label's image covers part of the button and takes no clicks itself, so the answer there
    // must come from its parent.
    label.AddComponent<Image>();
    Box(canvas, "picture", {{500, 500}, {900, 900}}).AddComponent<Image>();
    Frames();
    EXPECT_TRUE(EventSystem::Current().PressesControl({100, 100}));  // on the label, inside the button
    EXPECT_TRUE(EventSystem::Current().PressesControl({300, 300}));
    EXPECT_FALSE(EventSystem::Current().PressesControl({700, 700}));  // a picture takes the ray but no click
    EXPECT_FALSE(EventSystem::Current().PressesControl({1000, 1800}));
    // The button's image stays and still takes the ray, but with the Button disabled nothing there
    // accepts a click.
    button.SetEnabled(false);
    EXPECT_FALSE(EventSystem::Current().PressesControl({300, 300}));
}

TEST_F(UiEventSystem, ThePointerIsOverUiOnlyAboveARaycastTarget) {
    MakeButton(canvas, "button", {{0, 0}, {400, 400}});
    Push(PointerPhase::Down, {100, 100});
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUi(0));
    Push(PointerPhase::Move, {800, 800});
    // The answer follows the finger's present position, not the element it was pressed on, though
    // the press is still held.
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUi(0));
    Push(PointerPhase::Up, {800, 800});
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUi(0));

    // Pointers are tracked by id: finger 4 is over the button while pointer 0 keeps its last place
    // at (800, 800), over nothing.
    Input::PushPointer(PointerPhase::Down, {100, 100}, 4);
    Frames();
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUi(4));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUi(0));
    Push(PointerPhase::Move, {50, 50});  // the mouse hovering over the button
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUi(0));
}

}  // namespace
}  // namespace engine
