/*
 * Connects a component to the current Application: a changed enabled flag becomes an Enable or
 * Disable call, coroutine calls go to its scheduler with this component as owner, and destruction
 * clears what the loop still holds.
 */
#include "engine/core/Component.h"

#include "engine/core/Application.h"

namespace engine {

Component::~Component() {
    // A component torn down with its scene outside the frame loop must not stay in its lists.
    if (liveIndex >= 0 && Application::HasCurrent()) {
        Application& app = Application::Current();
        // The slot is blanked, not erased, so the positions other components keep in liveIndex
        // stay right.
        app.live[static_cast<std::size_t>(liveIndex)] = nullptr;
        app.liveSteps[static_cast<std::size_t>(liveIndex)] = 0;
        app.liveHasHoles = true;
        liveIndex = -1;
    }
    if (!routines.empty() && Application::HasCurrent()) Application::Current().Routines().StopAll(*this);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before Awake or on an inactive node, only the flag changes.
    if (!awoken || !node->ActiveInHierarchy()) return;
    Application& app = Application::Current();
    if (value)
        app.Enable(*this);
    else
        app.Disable(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string_view name) {
    return Application::Current().Routines().Start(std::move(routine), this, name);
}

void Component::StopCoroutine(RoutineHandle handle) { Application::Current().Routines().Stop(handle); }

void Component::StopAllCoroutines() { Application::Current().Routines().StopAll(*this); }

}  // namespace engine
