// FrameHook: a frame hook held by the object it serves. It is added to the current application on
// construction and removed when the holder goes, so a service or manager that is destroyed before
// its application never leaves a hook behind that calls into it.
#pragma once

#include <functional>

#include "engine/core/Application.h"

namespace engine {

class FrameHook {
public:
    FrameHook() = default;
    // On the current application, from now until this handle is destroyed or reset.
    FrameHook(FramePhase phase, std::function<void()> run);
    ~FrameHook() { Reset(); }
    FrameHook(FrameHook&& other) noexcept;
    FrameHook& operator=(FrameHook&& other) noexcept;
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

    // Removes the hook now; a hook running at that moment finishes, and runs no more.
    void Reset();
    bool Held() const { return app != nullptr; }

private:
    Application* app = nullptr;
    Application::HookId id = 0;
};

}  // namespace engine
