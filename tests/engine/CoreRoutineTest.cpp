// Routines: waits, nesting and the rules for when a routine stops.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Runs coroutines on a component inside a real Application and checks what they have done after
// given frames. The component's routines append to marks, so the order of the strings shows the
// order in which they were resumed, and flag is the outside condition one of them waits for. Tests
// start routines, move time on with Step or Advance, then look at the marks, the log or the number
// of routines still running.
class Sequencer : public Component {
public:
    std::vector<std::string> marks;
    bool flag = false;

    Routine Timed() {
        marks.push_back("begin");
        co_await WaitForSeconds(0.5f);
        marks.push_back("after 0.5");
        co_await NextFrame();
        marks.push_back("next frame");
        co_await EndOfFrame();
        marks.push_back("end of frame");
    }
    Routine Child() {
        co_await WaitForSeconds(0.1f);
        marks.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        marks.push_back("parent resumed");
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        marks.push_back("flag seen");
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine Forever() {
        // Has no end of its own, so it runs until something stops it and each resumption shows as
        // one tick.
        for (;;) {
            co_await NextFrame();
            marks.push_back("tick");
        }
    }
};

class CoreRoutine : public ::testing::Test {
protected:
    Application app;
    // app must be declared before seq, because members are built in order of declaration and this
    // initializer uses it.
    Sequencer& seq = app.Scenes().ActiveScene().CreateNode("s").AddComponent<Sequencer>();
};

TEST_F(CoreRoutine, RunsAtOnceToItsFirstWaitThenFollowsTheFrameClock) {
    seq.StartCoroutine(seq.Timed(), "timed");
    EXPECT_EQ(seq.marks, (std::vector<std::string>{"begin"}));
    // Four frames of 0.1 s bring the wait to 0.4 of its 0.5 s, so only "begin" is marked. The next
    // Step completes it.
    app.Advance(0.4, 0.1f);
    EXPECT_EQ(seq.marks.size(), 1u);
    app.Step(0.1f);
    EXPECT_EQ(seq.marks.back(), "after 0.5");
    app.Step(0.1f);
    // Resumed after a frame, and in that same frame again at its end.
    EXPECT_EQ(seq.marks, (std::vector<std::string>{"begin", "after 0.5", "next frame", "end of frame"}));
    EXPECT_EQ(app.Routines().RunningCount(), 0u);
}

TEST_F(CoreRoutine, AwaitingAnotherRoutineGoesOnWhenItEnds) {
    seq.StartCoroutine(seq.Parent());
    app.Step(0.05f);
    EXPECT_TRUE(seq.marks.empty());
    // The frames add up to 0.05 + 0.06 = 0.11 s, past the child's 0.1 s. The parent goes on in the
    // frame in which the child ends, not one later.
    app.Step(0.06f);
    EXPECT_EQ(seq.marks, (std::vector<std::string>{"child done", "parent resumed"}));
}

TEST_F(CoreRoutine, WaitUntilChecksEachFrame) {
    seq.StartCoroutine(seq.Until());
    app.Step(0.01f);
    EXPECT_TRUE(seq.marks.empty());
    seq.flag = true;
    app.Step(0.01f);
    EXPECT_EQ(seq.marks, (std::vector<std::string>{"flag seen"}));
}

TEST_F(CoreRoutine, StopsWhenItsNodeIsDeactivatedButNotWhenTheComponentIsDisabled) {
    seq.StartCoroutine(seq.Forever());
    app.Step(0.01f);
    // One tick came before this line and one comes after it, which makes 2: disabling the
    // component leaves the routine running.
    seq.SetEnabled(false);
    app.Step(0.01f);
    EXPECT_EQ(seq.marks.size(), 2u);
    seq.GetNode().SetActive(false);
    app.Step(0.01f);
    // Activating the node again does not revive the routine; it ended with the deactivation and
    // would have to be started anew.
    seq.GetNode().SetActive(true);
    app.Step(0.01f);
    EXPECT_EQ(seq.marks.size(), 2u);
    EXPECT_EQ(app.Routines().RunningCount(), 0u);
}

TEST_F(CoreRoutine, StopsWhenItsComponentIsDestroyed) {
    seq.StartCoroutine(seq.Forever());
    Destroy(&seq.GetNode());
    // From this frame on seq refers to a destroyed component, so the remaining checks go through
    // app alone.
    app.Step(0.01f);
    EXPECT_EQ(app.Routines().RunningCount(), 0u);
    app.Step(0.01f);  // nothing left to resume into freed memory (ASan would tell)
}

TEST_F(CoreRoutine, StopCoroutineEndsOnlyThatRoutine) {
    RoutineHandle forever = seq.StartCoroutine(seq.Forever());
    seq.StartCoroutine(seq.Timed());
    seq.StopCoroutine(forever);
    // 0.6 s is enough for the other routine to pass its 0.5 s wait, which shows that it was not
    // stopped as well.
    app.Advance(0.6, 0.1f);
    EXPECT_EQ(std::count(seq.marks.begin(), seq.marks.end(), "tick"), 0);
    EXPECT_NE(std::find(seq.marks.begin(), seq.marks.end(), "after 0.5"), seq.marks.end());
}

TEST_F(CoreRoutine, AnExceptionEndsTheRoutineWithALogLine) {
    Log::SetEchoToStderr(false);
    // Earlier lines are dropped so that the Contains checks can match only what this routine logs.
    Log::ClearRecent();
    seq.StartCoroutine(seq.Failing(), "failing");
    app.Step(0.01f);
    app.Step(0.01f);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(Log::Contains("Routine 'failing' of Sequencer"));
    EXPECT_TRUE(Log::Contains("boom"));
    EXPECT_EQ(app.Routines().RunningCount(), 0u);
}

TEST_F(CoreRoutine, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    class Waiter : public Component {
    public:
        int scaled = 0, realtime = 0;
        Routine Scaled() {
            co_await WaitForSeconds(1.0f);
            ++scaled;
        }
        Routine Real() {
            co_await WaitForSecondsRealtime(1.0f);
            ++realtime;
        }
    };
    auto& w = app.Scenes().ActiveScene().CreateNode("w").AddComponent<Waiter>();
    w.StartCoroutine(w.Scaled());
    w.StartCoroutine(w.Real());
    Time::timeScale = 0.0f;
    // With the scale at 0 the scaled wait gains nothing in these 1.2 s, while the realtime wait
    // passes its 1 s once.
    app.Advance(1.2, 0.1f);
    EXPECT_EQ(w.scaled, 0);
    EXPECT_EQ(w.realtime, 1);
}

}  // namespace
