#include "engine/core/MainThread.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

MainThread::Queue& MainThread::queue() {
    static Queue q;
    return q;
}

void MainThread::Post(std::function<void()> work) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(work));
}

void MainThread::Drain() {
    Queue& q = queue();
    {
        std::lock_guard lock(q.mutex);
        if (q.pending.empty()) return;
        std::swap(q.pending, q.running);
    }
    for (auto& work : q.running) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThread: posted work failed: ") + e.what());
        }
    }
    q.running.clear();
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == queue().mainId; }
void MainThread::MarkCurrentAsMain() { queue().mainId = std::this_thread::get_id(); }

}  // namespace engine
