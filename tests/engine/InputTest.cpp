// Tests of engine::Input: queued events applied at the frame's input phase, one phase change per
// finger and per key in a frame, mouse emulation by finger 0, typed text and key names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

// Drives engine::Input as a running game would: events are pushed between frames,
// Application::Step runs one frame of 1/60 s, and the queries are then read for what that frame
// made of them. The queries and pushes are static calls, so no test holds an input object. The
// event table relies on a fresh Application starting with no finger down, even when the case
// before it ended with one held. Events that would change the same finger or key twice in a frame
// wait for later frames, which is what most expected values here spell out.
constexpr float kFrame = 1.0f / 60.0f;

// One letter per frame for finger 0: B(egan), M(oved), S(tationary), E(nded), - (no touch).
std::string PhasesOverFrames(Application& app, int frames) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
        app.Step(kFrame);
        // Asked before GetTouch(0), which needs at least one touch to index.
        if (Input::TouchCount() == 0) {
            seen += '-';
            continue;
        }
        // The phase's integer value picks the letter, so the string must follow the order of
        // TouchPhase: Began, Moved, Stationary, Ended. GetTouch takes a place in the list, not a
        // finger id.
        seen += "BMSE"[static_cast<int>(Input::GetTouch(0).phase)];
    }
    return seen;
}

TEST(Input, PushedPointerEventsSpreadOverFramesOnePhaseChangeEach) {
    // In "drag" the two Moves share one frame, so four events give B, M, E and then an empty
    // frame. In "move then release" the last Down cannot share a frame with the Up, so it begins a
    // new touch in the fourth. Moves with no finger down make no touch.
    const struct {
        const char* name;
        std::vector<PointerPhase> pushed;
        const char* phases;
    } cases[] = {
        {"tap", {PointerPhase::Down, PointerPhase::Up}, "BE-"},
        {"press held", {PointerPhase::Down}, "BSS"},
        {"drag", {PointerPhase::Down, PointerPhase::Move, PointerPhase::Move, PointerPhase::Up}, "BME-"},
        {"move then release", {PointerPhase::Down, PointerPhase::Move, PointerPhase::Up, PointerPhase::Down}, "BMEB"},
        {"hover only", {PointerPhase::Move, PointerPhase::Move}, "--"},
    };
    for (const auto& c : cases) {
        Application app;
        float x = 100.0f;
        // x grows with each push (110, 120, 130), so every Move really changes the position.
        for (PointerPhase phase : c.pushed) Input::PushPointer(phase, {x += 10.0f, 200.0f}, 0);
        // The expected string also sets how many frames are run: "BE-" steps three.
        EXPECT_EQ(PhasesOverFrames(app, static_cast<int>(std::string(c.phases).size())), c.phases) << c.name;
    }
}

TEST(Input, NothingPushedShowsBeforeTheNextFrame) {
    Application app;
    app.Step(kFrame);
    Input::PushPointer(PointerPhase::Down, {5, 5}, 0);
    // The push only queues the event; the queries still answer from the last Step.
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    app.Step(kFrame);
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST(Input, CoalescedMovesSumTheirDeltaAndStationaryFramesHaveNone) {
    Application app;
    Input::PushPointer(PointerPhase::Down, {10, 10}, 3);
    app.Step(kFrame);
    Input::PushPointer(PointerPhase::Move, {15, 10}, 3);
    Input::PushPointer(PointerPhase::Move, {25, 40}, 3);
    // Both Moves land in this frame: the position is the last one, and the delta runs from (10,
    // 10) to (25, 40), which is (15, 30).
    app.Step(kFrame);
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.fingerId, 3);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, Vec2(25, 40));
    EXPECT_EQ(moved.deltaPosition, Vec2(15, 30));
    app.Step(kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));
}

TEST(Input, FingerZeroIsTheMouseAndOtherFingersAreNot) {
    Application app;
    // Finger 1 goes down first but must leave the mouse alone: the position below is finger 0's.
    Input::PushPointer(PointerPhase::Down, {1, 2}, 1);
    Input::PushPointer(PointerPhase::Down, {30, 40}, 0);
    app.Step(kFrame);
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 40));
    Input::PushPointer(PointerPhase::Up, {31, 41}, 0);
    app.Step(kFrame);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // A lifted finger stays listed for the frame in which it ends and is gone in the next, leaving
    // finger 1 at index 0.
    app.Step(kFrame);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST(Input, AKeyPressedAndReleasedTogetherIsDownOneFrameAndUpTheNext) {
    Application app;
    Input::PushKey("M", true);
    Input::PushKey("M", false);
    app.Step(kFrame);
    // Pushed as "M" and asked for as "m": key names match whatever their case.
    EXPECT_TRUE(Input::GetKeyDown("m"));
    EXPECT_TRUE(Input::GetKey("M"));
    EXPECT_FALSE(Input::GetKeyUp("M"));
    app.Step(kFrame);
    EXPECT_FALSE(Input::GetKeyDown("M"));
    EXPECT_FALSE(Input::GetKey("M"));
    EXPECT_TRUE(Input::GetKeyUp("M"));
    app.Step(kFrame);
    EXPECT_FALSE(Input::GetKeyUp("M"));
}

TEST(Input, TypedTextAndBackspacesKeepTheirOrderAcrossFrames) {
    Application app;
    Input::PushText("ab");
    Input::PushKey("Backspace", true);
    Input::PushKey("Backspace", false);
    Input::PushKey("Backspace", true);
    Input::PushText("é");
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i) {
        app.Step(kFrame);
        frames.push_back(Input::InputString());
    }
    // Frame 1 takes "ab" and the first press. The release needs frame 2, which types nothing. The
    // second press waits for frame 3, and the "é" behind it waits too, so the backspace cannot
    // erase the wrong letter.
    EXPECT_EQ(frames, (std::vector<std::string>{"ab\b", "", "\bé"}));
}

TEST(Input, AnUpWithoutADownIsIgnoredWithALogLine) {
    Log::SetEchoToStderr(false);
    // Old lines are dropped so that the match below can only come from this test.
    Log::ClearRecent();
    Application app;
    Input::PushPointer(PointerPhase::Up, {1, 1}, 2);
    app.Step(kFrame);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Log::Contains("Input: finger 2 came up without going down, ignored"));
}

}  // namespace
}  // namespace engine
