// Component: behaviour attached to one node. The frame loop calls its lifecycle steps (Awake,
// OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy) and the app's pause and
// focus calls; each step is guarded, so an exception in one is logged and the frame goes on.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Node& GetNode() const { return *node; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an active node, and awake: the frame loop is calling it.
    bool IsActiveAndEnabled() const { return enabled && awoken && node->ActiveInHierarchy(); }

    template <class T>
    T* GetComponent() const { return node->GetComponent<T>(); }

    // Runs `routine` at once up to its first wait; the frame loop resumes it from then on. It stops
    // when this component is destroyed or its node deactivated.
    RoutineHandle StartCoroutine(Routine routine, std::string_view name = {});
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Application;
    friend class RoutineScheduler;

    Node* node = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    bool destroyed = false;          // OnDestroy has run
    std::int32_t liveIndex = -1;     // slot in the frame loop's list, -1 when not called
    std::vector<RoutineHandle> routines;  // routines owned by this component
};

}  // namespace engine
