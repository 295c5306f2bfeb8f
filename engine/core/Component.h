// Component: behaviour attached to one node. The frame loop calls its lifecycle steps (Awake,
// OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy) and the app's pause and
// focus calls; each step is guarded, so an exception in one is logged and the frame goes on.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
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

    // The per-frame steps a class declares, itself or through a base other than Component. The
    // frame loop calls only those, so the many components without them cost nothing per frame.
    enum FrameStep : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kEveryFrameStep = 7 };
    template <class T>
    static constexpr std::uint8_t FrameStepsOf() {
        using Inherited = void (Component::*)();
        return (std::is_same_v<decltype(&T::FixedUpdate), Inherited> ? 0 : kFixedUpdate) |
               (std::is_same_v<decltype(&T::Update), Inherited> ? 0 : kUpdate) |
               (std::is_same_v<decltype(&T::LateUpdate), Inherited> ? 0 : kLateUpdate);
    }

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
    std::uint8_t frameSteps = kEveryFrameStep;  // set from the class when added to a node
    std::vector<RoutineHandle> routines;  // routines owned by this component
};

}  // namespace engine
