// The driver's frame commands: driven time, background and foreground, the scene name, quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/driver/Driver.h"

using namespace engine;

namespace {

// Sends JSON request lines to the current Driver and checks both the reply and what a component in
// the scene noticed. Listener counts updates in its own field but appends its pause, focus and
// quit callbacks to this one shared list, so their order can be compared as a whole. SetUp clears
// the list, loads the scene and runs one frame of zero length, so a test starts with frame 1
// behind it, no time passed and no update counted.
std::vector<std::string> heard;

class Listener : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "unpause"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

class DriverFrames : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        app.Scenes().Register("Hangar", [](Scene& scene) { scene.CreateNode("Probe").AddComponent<Listener>(); });
        app.Scenes().LoadScene("Hangar");
        app.Step(0.0f);
        listener = app.Scenes().ActiveScene().Find("Probe")->GetComponent<Listener>();
    }
    Driver::Reply Send(const std::string& line) { return Driver::Current().Handle(line); }

    Application app;
    Listener* listener = nullptr;
};

TEST_F(DriverFrames, AdvanceRunsWholeFramesOfTheGivenLengthAndSaysWhereTimeIs) {
    const Driver::Reply reply = Send(R"({"cmd":"advance","seconds":1,"dt":0.1})");
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(reply["frame"], 11);  // the load frame and ten of 0.1 s
    EXPECT_NEAR(reply["time"].get<double>(), 1.0, 1e-6);
    EXPECT_EQ(listener->updates, 10);
}

TEST_F(DriverFrames, FramesRunsThatManyFramesOfASixtiethByDefault) {
    const Driver::Reply reply = Send(R"({"cmd":"frames","count":3})");
    // The zero-length load frame was number 1, so three more end at 4, and the time is 3/60 = 0.05
    // s.
    EXPECT_EQ(reply["frame"], 4);
    EXPECT_NEAR(reply["time"].get<double>(), 3.0 / 60.0, 1e-6);
    EXPECT_EQ(listener->updates, 3);
}

TEST_F(DriverFrames, PauseBlursThenPausesAndResumeComesBackInTheReverseOrder) {
    EXPECT_EQ(Send(R"({"cmd":"pause"})")["ok"], true);
    // A repeated pause or resume must add no callbacks: the list compared below holds one of each.
    Send(R"({"cmd":"pause"})");
    // Frames asked for while paused must not reach Update.
    Send(R"({"cmd":"frames","count":5})");
    EXPECT_EQ(listener->updates, 0);
    Send(R"({"cmd":"resume"})");
    Send(R"({"cmd":"resume"})");
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "unpause", "focus"}));
    Send(R"({"cmd":"frames","count":1})");
    EXPECT_EQ(listener->updates, 1);
}

TEST_F(DriverFrames, SceneNamesTheActiveScene) {
    EXPECT_EQ(Driver::Serialize(Send(R"({"cmd":"scene"})")), R"({"ok":true,"scene":"Hangar"})");
}

TEST_F(DriverFrames, QuitTellsTheComponentsAndNoFrameRunsAfterIt) {
    EXPECT_EQ(Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(heard, (std::vector<std::string>{"quit"}));
    // The request is still sent after the quit, but the count must stay at 0.
    Send(R"({"cmd":"frames","count":5})");
    EXPECT_EQ(listener->updates, 0);
}

}  // namespace
