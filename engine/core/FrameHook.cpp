// FrameHook: the handle's ownership of one hook id.
#include "engine/core/FrameHook.h"

#include <utility>

namespace engine {

FrameHook::FrameHook(FramePhase phase, std::function<void()> run)
    : app(&Application::Current()), id(app->AddHook(phase, std::move(run))) {}

// The source is left empty, so its destructor's Reset does nothing and the hook is removed once.
FrameHook::FrameHook(FrameHook&& other) noexcept
    : app(std::exchange(other.app, nullptr)), id(std::exchange(other.id, 0)) {}

FrameHook& FrameHook::operator=(FrameHook&& other) noexcept {
    if (this == &other) return *this;
    // The hook held so far goes first; overwriting its id would leave it registered with nobody
    // able to remove it.
    Reset();
    app = std::exchange(other.app, nullptr);
    id = std::exchange(other.id, 0);
    return *this;
}

void FrameHook::Reset() {
    if (!app) return;
    app->RemoveHook(id);
    app = nullptr;
    id = 0;
}

}  // namespace engine
