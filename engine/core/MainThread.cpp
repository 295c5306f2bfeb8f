/*
 * Collects closures under a mutex and runs them, in posting order, on whichever thread calls
 * Drain.
 */
#include "engine/core/MainThread.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

MainThread::Queue& MainThread::queue() {
    // Built on first use, so mainId is the thread of that first call until MarkCurrentAsMain
    // replaces it.
    static Queue q;
    return q;
}

void MainThread::Post(std::function<void()> work) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(work));
}

// The batch is local: posted work may itself run a frame, and so a nested Drain.
void MainThread::Drain() {
    Queue& q = queue();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        if (q.pending.empty()) return;
        // Work runs after the lock is released, so it may Post again without deadlock; that work
        // waits for another Drain.
        batch.swap(q.pending);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThread: posted work failed: ") + e.what());
        }
    }
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == queue().mainId; }
void MainThread::MarkCurrentAsMain() { queue().mainId = std::this_thread::get_id(); }

}  // namespace engine
