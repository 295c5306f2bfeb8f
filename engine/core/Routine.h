// Routine: timed sequences as C++20 coroutines. A component starts one with StartCoroutine; inside,
// `co_await WaitForSeconds(s)`, `NextFrame()`, `EndOfFrame()`, `WaitUntil(pred)` or another
// Routine. The scheduler keeps waiting routines in a time-ordered heap, so a routine that waits
// costs nothing until it is due, and reuses its storage so a steady frame does not allocate.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }

    // Awaiting a routine runs it inside the awaiting one and goes on when it ends.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle.promise().continuation = awaiting;
        return handle;
    }
    void await_resume() const;

private:
    friend class RoutineScheduler;
    Handle Release() {
        Handle h = handle;
        handle = nullptr;
        return h;
    }
    Handle handle;
};

struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no routine
    bool Valid() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Counts unscaled time, so it goes on while the time scale is 0.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Checked once a frame, from the frame after the wait began.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler of the running application.
    static RoutineScheduler& Current();

    RoutineHandle Start(Routine routine, Component* owner, std::string_view name);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const { return running; }

    // Frame loop steps: routines waiting for a frame, for seconds or for a condition; then, late
    // in the frame, those waiting for the end of the frame.
    void ResumeFrameWaits();
    void ResumeEndOfFrame();

    // Used by the awaiters.
    void WaitSeconds(std::coroutine_handle<> h, float seconds, bool realtime);
    void WaitNextFrame(std::coroutine_handle<> h);
    void WaitEndOfFrame(std::coroutine_handle<> h);
    void WaitCondition(std::coroutine_handle<> h, const std::function<bool()>* predicate);

private:
    struct Entry {
        Routine::Handle root;
        Component* owner = nullptr;
        std::string name;
        std::uint32_t generation = 1;
        bool alive = false;
        bool resuming = false;
        bool stopRequested = false;
    };
    struct Wake {
        double due = 0;
        std::int64_t frame = 0;  // frame in which the wait began
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        std::coroutine_handle<> handle;
        const std::function<bool()>* predicate = nullptr;
    };

    Wake MakeWake(std::coroutine_handle<> h) const;
    bool IsCurrent(const Wake& wake) const;
    void Resume(const Wake& wake);
    void Finish(std::uint32_t slot);
    void ResumeDue(std::vector<Wake>& heap, double now);
    void ResumeList(std::vector<Wake>& list, std::vector<Wake>& scratch);
    void ResumeConditions();

    std::vector<Entry> entries;
    std::vector<std::uint32_t> freeSlots;
    std::vector<Wake> scaledHeap;
    std::vector<Wake> realtimeHeap;
    std::vector<Wake> nextFrame;
    std::vector<Wake> endOfFrame;
    std::vector<Wake> conditions;
    std::vector<Wake> scratch;
    std::vector<Wake> listBuffer;
    std::size_t running = 0;
    std::int64_t currentSlot = -1;  // entry being resumed, for awaiters to find
};

}  // namespace engine
