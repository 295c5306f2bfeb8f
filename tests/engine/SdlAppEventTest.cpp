// Tests of SdlAppEventMapper: window and system events as the application's pause, focus and quit,
// heard by a component the way game code hears them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/sdl/SdlAppEventMapper.h"

namespace engine {
namespace {

// Writes down each callback as a word in the order it arrives, so a test can check for repeats and
// for anything unexpected at once.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

// Zeroes the whole event and sets just its type, for events whose type alone says what happened.
SDL_Event App(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Window events share one type, and the id in `window.event` tells them apart. SDL stores that id
// in a byte, hence the cast.
SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

class SdlAppEvents : public ::testing::Test {
protected:
    // Returns what this batch alone caused. The mapper and the application keep their state
    // between calls, so a pause from one call is still in force in the next.
    std::vector<std::string> Heard(std::initializer_list<SDL_Event> events) {
        listener.heard.clear();
        for (const SDL_Event& e : events) mapper.Handle(e);
        return listener.heard;
    }

    Application app;
    // Needs `app` to be built first, so it must stay declared below it.
    Listener& listener = app.Scenes().ActiveScene().CreateNode("listener").AddComponent<Listener>();
    SdlAppEventMapper mapper;
};

TEST_F(SdlAppEvents, HidingTheAppPausesItAndShowingItResumesIt) {
    const struct {
        const char* name;
        SDL_Event away;
        SDL_Event back;
    } cases[] = {
        {"minimise", Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)},
        {"minimise then maximise", Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_MAXIMIZED)},
        {"hide", Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_SHOWN)},
        {"will enter background", App(SDL_APP_WILLENTERBACKGROUND), App(SDL_APP_WILLENTERFOREGROUND)},
        {"did enter background", App(SDL_APP_DIDENTERBACKGROUND), App(SDL_APP_DIDENTERFOREGROUND)},
    };
    // The cases share one mapper and one application. Each ends resumed, which gives the next case
    // an unpaused start.
    for (const auto& c : cases) {
        EXPECT_EQ(Heard({c.away}), std::vector<std::string>{"pause"}) << c.name;
        EXPECT_TRUE(app.IsPaused()) << c.name;
        EXPECT_EQ(Heard({c.back}), std::vector<std::string>{"resume"}) << c.name;
        EXPECT_FALSE(app.IsPaused()) << c.name;
    }
}

TEST_F(SdlAppEvents, ThePairsAPhoneSendsPauseAndResumeOnce) {
    // The second event of the pair finds the application already paused and adds nothing.
    EXPECT_EQ(Heard({App(SDL_APP_WILLENTERBACKGROUND), App(SDL_APP_DIDENTERBACKGROUND)}),
              std::vector<std::string>{"pause"});
    // Three signs of coming back give one resume, the window's own SHOWN event included.
    EXPECT_EQ(Heard({App(SDL_APP_WILLENTERFOREGROUND), App(SDL_APP_DIDENTERFOREGROUND), Window(SDL_WINDOWEVENT_SHOWN)}),
              std::vector<std::string>{"resume"});
}

TEST_F(SdlAppEvents, FocusChangesAreHeardOnceEach) {
    int lost = 0;
    // The mapper's own focusLost signal follows the same rule as the component callback: two
    // losses in a row raise it once.
    mapper.focusLost.Add([&] { ++lost; });
    EXPECT_EQ(Heard({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_LOST)}),
              std::vector<std::string>{"blur"});
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(Heard({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)}),
              std::vector<std::string>{"focus"});
    // Focus and pause are separate: the exact lists above hold no "pause", so losing focus alone
    // does not stop the application.
    EXPECT_FALSE(app.IsPaused());
}

// Uses no fixture because a quit lasts: each way of ending needs a new Application, listener and
// mapper, or the second would find the quit already requested.
TEST(SdlAppEventsQuit, ClosingTheWindowOrTheSystemEndingTheAppQuitsItOnce) {
    for (const SDL_Event& end : {App(SDL_QUIT), Window(SDL_WINDOWEVENT_CLOSE), App(SDL_APP_TERMINATING)}) {
        Application app;
        Listener& listener = app.Scenes().ActiveScene().CreateNode("listener").AddComponent<Listener>();
        SdlAppEventMapper mapper;
        mapper.Handle(end);
        mapper.Handle(App(SDL_QUIT));  // closing the last window sends both
        EXPECT_EQ(listener.heard, std::vector<std::string>{"quit"}) << end.type;
        // The request stays set after the callback, where the code that runs the application can
        // read it.
        EXPECT_TRUE(app.QuitRequested()) << end.type;
    }
}

TEST_F(SdlAppEvents, AResizeIsPassedOnAndInputIsNotTakenUp) {
    int resizes = 0;
    mapper.resized.Add([&] { ++resizes; });
    // Handle returns true for an event it takes up and false for one it leaves, so the caller can
    // tell which events are still to be dealt with, such as the mouse and key presses below.
    EXPECT_TRUE(mapper.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED)));
    EXPECT_EQ(resizes, 1);
    EXPECT_FALSE(mapper.Handle(App(SDL_MOUSEBUTTONDOWN)));
    EXPECT_FALSE(mapper.Handle(App(SDL_KEYDOWN)));
}

}  // namespace
}  // namespace engine
