// Events, the seeded generator, the clock offset, work posted from other threads and frame hooks.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/FrameHook.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"

#include <string>
#include <vector>

using namespace engine;

// Checks small engine services one by one, mostly for what happens when their state changes while
// they are in use. Event listeners, posted work and frame hooks are each made to add, remove or
// run others from inside a callback, and the recorded order shows which of them ran. The random
// seed and the clock offset are static, so those tests set them before reading.
TEST(Event, ListenersAddedOrRemovedWhileRaisingTakeEffectNextTime) {
    Event<int> event;
    std::vector<int> seen;
    ListenerId second = 0;
    event.Add([&](int v) {
        seen.push_back(v);
        // Invoke(1) records 1 and removes the second listener before its turn, so no -1 appears.
        // Invoke(2) records 2 and then 102 from the listener added during the first round; the one
        // added in this round has yet to run.
        event.Remove(second);
        event.Add([&](int w) { seen.push_back(100 + w); });
    });
    second = event.Add([&](int v) { seen.push_back(-v); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
}

TEST(Random, TheSameSeedReplaysTheSameNumbersWithinTheirRanges) {
    Random::SetSeed(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Range(121, 221));
    Random::SetSeed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(121, 221), first[i]);
    for (int v : first) {
        EXPECT_GE(v, 121);
        EXPECT_LT(v, 221);
    }
    // Integer ranges leave out their upper bound, yet an empty range gives back that bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST(Clock, TheOffsetShiftsTheLocalTime) {
    Clock::SetOffset(0);
    const auto before = Clock::Now();
    Clock::SetOffset(3600);
    const auto shifted = Clock::Now();
    Clock::SetOffset(0);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(shifted - before).count();
    // The offset is in seconds. One second either way allows for the time between the two readings
    // and for rounding to whole seconds.
    EXPECT_GE(seconds, 3599);
    EXPECT_LE(seconds, 3601);
}

TEST(MainThread, WorkPostedFromAnotherThreadRunsInTheNextFrame) {
    Application app;
    bool ranOnMain = false;
    std::thread worker([&] { MainThread::Post([&] { ranOnMain = MainThread::IsMainThread(); }); });
    // Joining first makes sure the work is queued before the frame starts and that the worker no
    // longer runs when ranOnMain is read.
    worker.join();
    EXPECT_FALSE(ranOnMain);
    app.Step(0.01f);
    EXPECT_TRUE(ranOnMain);
}

TEST(MainThread, PostedWorkThatRunsAFrameRunsWhatWasPostedMeanwhileOnceEach) {
    Application app;
    std::vector<std::string> ran;
    MainThread::Post([&] {
        ran.push_back("outer");
        MainThread::Post([&] { ran.push_back("posted inside"); });
        // The inner drain runs "posted inside" but not "second", which was queued before it and
        // still belongs to the outer drain.
        app.Step(0.01f);  // drains again, inside the first drain
        ran.push_back("outer done");
    });
    MainThread::Post([&] { ran.push_back("second"); });
    MainThread::Drain();
    // A second drain finds nothing left, so no entry appears twice.
    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "posted inside", "outer done", "second"}));
}

TEST(FrameHooks, AHookMayAddAndRemoveHooksWhileTheFrameRunsThem) {
    Application app;
    std::vector<std::string> ran;
    Application::HookId self = 0;
    self = app.AddHook(FramePhase::Input, [&] {
        ran.push_back("first");
        // The hook goes on using its captures after removing itself, so its function must stay
        // alive until it returns, even while the list grows.
        app.RemoveHook(self);
        for (int i = 0; i < 64; ++i) app.AddHook(FramePhase::Input, [] {});  // forces the list to grow
        app.AddHook(FramePhase::Input, [&] { ran.push_back("added"); });
    });
    app.Step(0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    app.Step(0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST(FrameHooks, AHeldHookRunsUntilItsHolderGoesAndAMovedOneRunsOnce) {
    Application app;
    int runs = 0;
    auto holder = std::make_unique<FrameHook>(FramePhase::Input, [&] { ++runs; });
    app.Step(0.01f);
    FrameHook moved = std::move(*holder);
    // Destroying the moved-from holder must not unregister the hook, so the next frame brings runs
    // to 2. Assigning an empty FrameHook then does unregister it, and runs stays at 2.
    holder.reset();
    app.Step(0.01f);
    EXPECT_EQ(runs, 2);
    moved = FrameHook();
    app.Step(0.01f);
    EXPECT_EQ(runs, 2);
}

// A service's hook that outlived it would call into freed memory here (AddressSanitizer).
TEST(FrameHooks, AServiceThatRemovesItselfDuringItsOwnHookStopsAtOnce) {
    Application app;
    struct Counter {
        int runs = 0;
        FrameHook hook;
    };
    auto counter = std::make_unique<Counter>();
    int* runs = &counter->runs;
    int seen = 0;
    counter->hook = FrameHook(FramePhase::Input, [&, runs] {
        // The count is copied to seen, which lives outside the Counter, because the next line
        // destroys the Counter and the hook that is running.
        seen = ++*runs;
        counter.reset();
    });
    app.Step(0.01f);
    app.Step(0.01f);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(counter, nullptr);
}
