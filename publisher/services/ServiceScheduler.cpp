// ServiceScheduler: a short list of due tasks, walked once a frame.
#include "publisher/services/ServiceScheduler.h"

#include <algorithm>
#include <utility>

namespace publisher {

ServiceScheduler::TaskId ServiceScheduler::After(double seconds, std::function<void()> work) {
    return Add({0, now + std::max(0.0, seconds), std::move(work), nullptr});
}

ServiceScheduler::TaskId ServiceScheduler::EveryTick(std::function<bool()> work) {
    return Add({0, now, nullptr, std::move(work)});
}

ServiceScheduler::TaskId ServiceScheduler::Add(Task task) {
    task.id = ++lastId;
    tasks.push_back(std::move(task));
    return lastId;
}

void ServiceScheduler::Cancel(TaskId id) {
    for (Task& task : tasks) {
        if (task.id != id) continue;
        task.once = nullptr;
        task.repeated = nullptr;
    }
}

void ServiceScheduler::Tick(double unscaledSeconds) {
    now += std::max(0.0, unscaledSeconds);
    // Tasks run here may add or cancel others, so walk by id and let the list grow behind us.
    const TaskId newest = lastId;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].id > newest || tasks[i].due > now) continue;
        if (tasks[i].once) {
            auto work = std::move(tasks[i].once);
            tasks[i].once = nullptr;
            work();
        } else if (tasks[i].repeated) {
            auto work = tasks[i].repeated;
            if (!work()) tasks[i].repeated = nullptr;
        }
    }
    std::erase_if(tasks, [](const Task& t) { return !t.once && !t.repeated; });
}

}  // namespace publisher
