// Event<Args...>: a list of listeners called in the order they were added. Listeners may add or
// remove listeners while the event is being raised; those added then wait for the next raise.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    ListenerId Add(Handler handler) {
        listeners.push_back({++lastId, std::move(handler)});
        return lastId;
    }
    void Remove(ListenerId id) {
        for (auto& l : listeners)
            if (l.id == id) l.handler = nullptr;
        if (raising == 0) Compact();
    }
    void RemoveAll() {
        for (auto& l : listeners) l.handler = nullptr;
        if (raising == 0) Compact();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& l : listeners) n += l.handler ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ++raising;
        const std::size_t count = listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!listeners[i].handler) continue;
            Handler copy = listeners[i].handler;  // the listener may remove itself while running
            copy(args...);
        }
        if (--raising == 0) Compact();
    }

private:
    struct Listener {
        ListenerId id;
        Handler handler;
    };
    void Compact() {
        std::erase_if(listeners, [](const Listener& l) { return !l.handler; });
    }
    std::vector<Listener> listeners;
    ListenerId lastId = 0;
    int raising = 0;
};

}  // namespace engine
