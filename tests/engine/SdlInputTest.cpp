// Tests of SdlInputMapper (with FingerMap and PinchEmulator): SDL event structs in, engine::Input
// state out, with no window. The viewport is 270x480 points over 540x960 pixels, so every position
// shows both the point-to-pixel scale and the flip to a bottom-left origin.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/sdl/SdlInputMapper.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Builds a mouse event at a window point measured from the top left. SDL_Event is a union, so the
// motion branch returns before the button fields could write over the same bytes.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        return e;
    }
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event Wheel(float notches, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-number field drops the fraction and preciseY keeps it: half a notch gives y 0 and
    // preciseY 0.5.
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// Unlike the mouse helper, x and y are fractions of the window from 0 to 1, as SDL reports
// touches. One touchId serves for all of them, so fingers differ by fingerId alone.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// The event holds its text in a fixed array, so the copy is bounded by that array's size and ends
// in a zero.
SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

class SdlInput : public ::testing::Test {
protected:
    // With no argument the mapper gets an empty control test. The viewport makes 2 pixels of each
    // point, so the point (x, y) becomes the pixel (2x, 960 - 2y).
    explicit SdlInput(PinchEmulator::PressesControl pressesControl = {}) : mapper(std::move(pressesControl)) {
        mapper.SetViewport({270.0f, 480.0f}, {540.0f, 960.0f});
    }

    // One frame: these events, then the frame that applies them.
    void Frame(std::initializer_list<SDL_Event> events) {
        // The order matters: the mapper takes the events as they come, EndOfEvents closes the
        // batch, and the step then applies it, so a test reads Input after this call.
        for (const SDL_Event& e : events) mapper.Handle(e);
        mapper.EndOfEvents();
        app.Step(kFrame);
    }

    // The ids stay in the order Input lists the touches, unsorted, so a test can see which finger
    // comes first.
    static std::vector<int> FingerIds() {
        std::vector<int> ids;
        for (const Touch& t : Input::Touches()) ids.push_back(t.fingerId);
        return ids;
    }

    // The distance between the two fingers in pixels; -1, which no distance can be, when there are
    // not exactly two.
    static float Spread() {
        if (Input::TouchCount() != 2) return -1.0f;
        return glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    }

    Application app;
    SdlInputMapper mapper;
};

TEST_F(SdlInput, TheLeftButtonIsFingerZeroInBottomLeftPixels) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 10 * 2 = 20 across, and 960 - 20 * 2 = 920 up from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(20.0f, 920.0f));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // Two motions in one frame add up to one delta: from (10, 20) to (40, 10) is 30 points right
    // and 10 up, which is (60, 20) in pixels.
    Frame({Mouse(SDL_MOUSEMOTION, 30, 20), Mouse(SDL_MOUSEMOTION, 40, 10)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(60.0f, 20.0f));

    Frame({Mouse(SDL_MOUSEBUTTONUP, 40, 10)});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame({Mouse(SDL_MOUSEMOTION, 100, 100)});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vec2(200.0f, 760.0f));  // hovering still moves the mouse
}

TEST_F(SdlInput, MouseEventsMadeUpFromTouchesAreDropped) {
    // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID. The mouse position
    // still at the origin shows that the motion is dropped as well as the press.
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID), Mouse(SDL_MOUSEMOTION, 50, 50, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vec2(0.0f, 0.0f));
}

TEST_F(SdlInput, TouchFingersGetTheSmallestFreeNumbers) {
    Frame({Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 9002, 0.0f, 1.0f)});
    EXPECT_EQ(FingerIds(), (std::vector<int>{0, 1}));
    // 0.5 * 540 = 270, and (1 - 0.25) * 960 = 720. The second finger, at the very bottom left,
    // lands on the origin.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(270.0f, 720.0f));
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(0.0f, 0.0f));

    Frame({Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f)});
    // The motion must still find finger 1 by its SDL id after finger 0 was lifted and given out
    // again.
    Frame({Finger(SDL_FINGERDOWN, 9003, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 9002, 0.5f, 0.5f)});
    EXPECT_EQ(FingerIds(), (std::vector<int>{1, 0}));  // the new finger took the freed 0
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(270.0f, 480.0f));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the first finger down reads as the mouse, as on a phone
}

TEST_F(SdlInput, MouseAndTouchNeverShareAFinger) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
    EXPECT_EQ(FingerIds(), (std::vector<int>{0, 1}));
    Frame({Mouse(SDL_MOUSEBUTTONUP, 10, 10)});
    Frame({Mouse(SDL_MOUSEMOTION, 100, 100)});
    // The mouse is up by now, so the touch takes the free 0 before the button goes down in the
    // same frame.
    Frame({Finger(SDL_FINGERDOWN, 6, 0.2f, 0.2f), Mouse(SDL_MOUSEBUTTONDOWN, 50, 50), Mouse(SDL_MOUSEMOTION, 90, 90)});
    // Finger 0 is the new touch's; the mouse waits its turn rather than moving or lifting it.
    ASSERT_EQ(FingerIds(), (std::vector<int>{1, 0}));
    // Index 1 holds finger 0: 0.2 * 540 = 108 and 0.8 * 960 = 768. The mouse's motion to (90, 90)
    // would have put it at (180, 780).
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(108.0f, 768.0f));
    Frame({Mouse(SDL_MOUSEBUTTONUP, 90, 90)});
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(SdlInput, TheWheelPinchesAboutTheCursorAndLiftsWhenItStops) {
    // Both fingers' distance after `notches` in all, away from the user counting as positive.
    auto spreadAfter = [](float notches) {
        return 2.0f * (PinchEmulator::kStartHalfSpan + notches * PinchEmulator::kSpreadPerNotch);
    };
    Frame({Wheel(1.0f, 100, 200)});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0.0f, 1.0f));
    EXPECT_EQ((Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f, Vec2(200.0f, 560.0f));
    // The fingers land at the starting span with the notch held back, so the game sees where the
    // pinch begins before it sees it spread.
    EXPECT_FLOAT_EQ(Spread(), spreadAfter(0.0f));

    Frame({Wheel(2.0f, 100, 200)});  // the first notch's spread shows now, with these two
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Spread(), spreadAfter(3.0f));

    // Notches add up with their sign over the whole pinch: 1 + 2 - 1 = 2.
    Frame({Wheel(-1.0f, 100, 200)});
    EXPECT_FLOAT_EQ(Spread(), spreadAfter(2.0f));

    // A frame with no wheel event ends the pinch. The lifted fingers show as Ended for this one
    // frame and are gone in the next.
    Frame({});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Frame({});
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInput, ACtrlDragMovesTwoFingersMirroredAboutThePress) {
    Frame({Key(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL), Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)});
    ASSERT_EQ(Input::TouchCount(), 2);
    const Vec2 press{200.0f, 560.0f};
    const float start = Spread();
    Frame({Mouse(SDL_MOUSEMOTION, 150, 200)});
    EXPECT_EQ((Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f, press);
    // The mouse went 50 points, so 100 pixels, to the right and the mirrored finger as far to the
    // left: 200 more between them.
    EXPECT_NEAR(Spread() - start, 200.0f, 1e-3f);  // each finger 100 pixels out
    Frame({Mouse(SDL_MOUSEBUTTONUP, 150, 200)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    Frame({Key(SDL_KEYUP, SDLK_LCTRL), Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)});
    EXPECT_EQ(FingerIds(), (std::vector<int>{0}));  // without ctrl, a plain press
}

class SdlInputOverAButton : public SdlInput {
protected:
    // The test is given pixels: the cursor at point 100 is pixel 200, which lies over the control,
    // while 100 itself would not.
    SdlInputOverAButton() : SdlInput([](Vec2 at) { return at.x > 150.0f; }) {}
};

TEST_F(SdlInputOverAButton, NoPinchStartsWhereAFingerWouldPressAControl) {
    Frame({Wheel(1.0f, 100, 200)});
    EXPECT_EQ(Input::TouchCount(), 0);
    // Refusing the pinch does not swallow the wheel: the scroll still reaches the game.
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0.0f, 1.0f));
    Frame({Key(SDL_KEYDOWN, SDLK_RCTRL, KMOD_RCTRL), Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)});
    EXPECT_EQ(FingerIds(), (std::vector<int>{0}));  // the press is the mouse's own
}

TEST_F(SdlInput, KeysArriveByTheirNamesAndRepeatsAreDropped) {
    const struct {
        SDL_Keycode sym;
        const char* name;
    } cases[] = {{SDLK_m, "M"}, {SDLK_o, "O"}, {SDLK_ESCAPE, "Escape"}, {SDLK_BACKSPACE, "Backspace"},
                 {SDLK_RETURN, "Return"}, {SDLK_LEFT, "Left"}};
    for (const auto& c : cases) {
        Frame({Key(SDL_KEYDOWN, c.sym)});
        EXPECT_TRUE(Input::GetKeyDown(c.name)) << c.name;
        // A repeat leaves the key held without a second press, so GetKey is true while GetKeyDown
        // is false. The key goes up before the next case starts.
        Frame({Key(SDL_KEYDOWN, c.sym, KMOD_NONE, 1)});
        EXPECT_TRUE(Input::GetKey(c.name)) << c.name;
        EXPECT_FALSE(Input::GetKeyDown(c.name)) << c.name;
        Frame({Key(SDL_KEYUP, c.sym)});
        EXPECT_TRUE(Input::GetKeyUp(c.name)) << c.name;
    }
}

TEST_F(SdlInput, TypedTextAndEditingKeysReachTheInputString) {
    // The backspace joins the typed text in the order of the events, on the key's way down; its
    // release adds nothing.
    Frame({Text("é"), Text("a"), Key(SDL_KEYDOWN, SDLK_BACKSPACE), Key(SDL_KEYUP, SDLK_BACKSPACE)});
    EXPECT_EQ(Input::InputString(), "éa\b");
}

TEST_F(SdlInput, AResetForgetsHeldFingersSoTheNextPressStartsAtZero) {
    Frame({Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 2, 0.2f, 0.2f)});
    // Both sides hold state: Input its touches, the mapper the numbers it gave out.
    Input::Reset();
    mapper.Reset();
    // The late lift of finger 1 belongs to a touch already forgotten and must do nothing. The new
    // finger then gets 0, not 2.
    Frame({Finger(SDL_FINGERUP, 1, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 3, 0.3f, 0.3f)});
    EXPECT_EQ(FingerIds(), (std::vector<int>{0}));
}

TEST_F(SdlInput, WindowAndAppEventsAreNotInput) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    // The result tells the caller whether the mapper took the event, so false leaves quit and
    // window events to be handled elsewhere.
    EXPECT_FALSE(mapper.Handle(quit));
    EXPECT_FALSE(mapper.Handle(window));
    EXPECT_TRUE(mapper.Handle(Text("x")));
}

}  // namespace
}  // namespace engine
