// ServiceScheduler: the clock of the stand-in services. Work is due after a number of unscaled
// seconds (outside services keep running while the game's time scale is 0) and runs on the frame
// loop's thread, as the real SDKs hand their callbacks to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace publisher {

class ServiceScheduler {
public:
    using TaskId = std::uint64_t;

    // Runs `work` once `seconds` have passed (at the next tick for 0 or less).
    TaskId After(double seconds, std::function<void()> work);
    // Runs `work` every tick until it returns false.
    TaskId EveryTick(std::function<bool()> work);
    void Cancel(TaskId id);
    // Unscaled seconds since the scheduler was made.
    double Now() const { return now; }
    // Moves the clock on; work added while ticking waits for the next tick.
    void Tick(double unscaledSeconds);

private:
    struct Task {
        TaskId id = 0;
        double due = 0;
        std::function<void()> once;
        std::function<bool()> repeated;
    };

    TaskId Add(Task task);

    double now = 0;
    TaskId lastId = 0;
    std::vector<Task> tasks;
};

}  // namespace publisher
