// MainThread: work handed from other threads back to the frame loop, which runs it at the start of
// the next frame. The only place where engine code crosses threads.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far (the frame loop calls this; tests may too).
    static void Drain();
    static bool IsMainThread();
    static void MarkCurrentAsMain();

private:
    struct Queue {
        std::mutex mutex;
        std::vector<std::function<void()>> pending;
        std::thread::id mainId = std::this_thread::get_id();
    };
    static Queue& queue();
};

}  // namespace engine
