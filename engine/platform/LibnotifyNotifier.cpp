// LibnotifyNotifier: a queue of notices and the one detached thread that empties it.
#include "engine/platform/LibnotifyNotifier.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

struct LibnotifyNotifier::Queue {
    Queue(std::string appName, std::string file) : library(std::move(appName), std::move(file)) {}

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Notice> notices;
    bool started = false;
    bool stopping = false;
    LibnotifyLibrary library;  // the worker's alone

    static void Work(const std::shared_ptr<Queue>& queue) {
        std::unique_lock lock(queue->mutex);
        for (;;) {
            // The condition is tested before sleeping and after each wake-up, so a notice queued
            // before the worker gets here is not missed and a spurious wake-up does no harm.
            queue->wake.wait(lock, [&] { return queue->stopping || !queue->notices.empty(); });
            if (queue->stopping) return;
            // The notice is moved out while the mutex is held, then shown with it released, so
            // callers can go on queueing during a slow D-Bus call.
            const Notice notice = std::move(queue->notices.front());
            queue->notices.pop_front();
            lock.unlock();
            queue->library.Show(notice);
            lock.lock();
        }
    }
};

LibnotifyNotifier::LibnotifyNotifier(std::string appName, std::string file)
    : queue(std::make_shared<Queue>(std::move(appName), std::move(file))) {}

LibnotifyNotifier::~LibnotifyNotifier() {
    {
        std::lock_guard lock(queue->mutex);
        // Set under the mutex, so the change cannot fall between the worker's test of the
        // condition and its sleep, where the wake-up would be lost.
        queue->stopping = true;
    }
    queue->wake.notify_one();
}

// Detached: a daemon that never answers keeps the worker, never the game's exit.
void LibnotifyNotifier::Show(const Notice& notice) {
    {
        std::lock_guard lock(queue->mutex);
        queue->notices.push_back(notice);
        if (!queue->started) {
            queue->started = true;
            // The lambda holds its own shared_ptr, which keeps the mutex, deque and library alive
            // after the notifier is gone. `started` changes under the mutex, so there is one
            // worker per queue.
            std::thread([shared = queue] { Queue::Work(shared); }).detach();
        }
    }
    queue->wake.notify_one();
}

}  // namespace engine
