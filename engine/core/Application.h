// Application: owns the scenes, the routines and the engine services, and runs the frame loop.
// One frame, in order: posted work, HTTP transfers and input; 0..n physics steps of 0.02 s; pending Starts;
// Update; routines waiting for a frame or for seconds; tweens; LateUpdate; drawing; routines
// waiting for the end of the frame; deferred destroys; the store's timed save; a pending scene load.
// The store is also saved when the app is paused and when it quits.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Points in the frame where engine services (input, tweens, drawing, the store) run.
enum class FramePhase { Input, Tweens, AfterLateUpdate, Draw, FrameEnd };

// Base of the engine services an Application owns (made on first use, destroyed with it).
class Service {
public:
    virtual ~Service() = default;
};

class Application {
public:
    static constexpr int kMaxPhysicsStepsPerFrame = 17;  // enough for a capped 1/3 s frame

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool HasCurrent();

    SceneManager& Scenes() { return scenes; }
    RoutineScheduler& Routines() { return routines; }

    // One frame of `deltaSeconds` (the driven clock of headless runs and tests).
    void Step(float deltaSeconds);
    // Frames of `deltaSeconds` until `seconds` have passed.
    void Advance(double seconds, float deltaSeconds = 1.0f / 60.0f);

    // The app going to the background (true) and back (false). No frames run while paused: a Step
    // then only runs posted work and raises `pausedStep`.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    void SetFocused(bool focused);
    // Tells every component the app is quitting and raises `quitting`; the caller ends the loop.
    void Quit();
    bool QuitRequested() const { return quitRequested; }

    using HookId = std::uint64_t;
    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    template <class T>
    T& GetService() {
        const std::type_info& type = typeid(T);
        // Many components ask every frame: the type's address finds a service without hashing the
        // type's name. A library of its own may hold another copy of it, found by name below.
        for (const auto& [known, service] : servicesByAddress)
            if (known == &type) return static_cast<T&>(*service);
        auto it = services.find(std::type_index(type));
        if (it != services.end()) {
            servicesByAddress.emplace_back(&type, it->second);
            return static_cast<T&>(*it->second);
        }
        auto made = std::make_unique<T>();
        T& ref = *made;
        services.emplace(std::type_index(type), made.get());
        servicesByAddress.emplace_back(&type, made.get());
        serviceOrder.push_back(std::move(made));
        return ref;
    }

    Event<bool> pauseChanged;  // after the components heard it
    // The seconds of each Step while paused: the world stands still, but what follows the clock in
    // the background (notices of what the world will have done on return) can.
    Event<float> pausedStep;
    Event<> quitting;

    // --- object lifetime (also reached through the free functions below) ----------------------
    void Destroy(Object& object, float delay);
    void DestroyNow(Object& object);

    // How many components the frame loop is calling (for tests and the benchmark).
    std::size_t LiveComponentCount() const;

private:
    friend class Node;
    friend class Component;
    friend class SceneManager;
    friend class ActivationBatch;

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> run;
        bool removed;
    };
    struct PendingDestroy {
        Ref<Object> object;
        double due;
    };
    enum class LifecycleStep { Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy };

    void RunHooks(FramePhase phase);
    void SettleHooks();
    void RunOnLive(LifecycleStep step);
    void RunPendingStarts();
    void RunDeferredDestroys();
    void CompactLive();
    bool Call(Component& component, LifecycleStep step);
    template <class F>
    void Guarded(Component& component, const char* step, F&& f);

    // Lifecycle plumbing used by Node and Component.
    void OnComponentAttached(Component& component);
    void OnHierarchyActivated(Node& node);
    void OnHierarchyDeactivated(Node& node);
    void Awaken(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void DestroyComponentNow(Component& component);
    void DestroyNodeNow(Node& node);
    void NoteSceneLoaded();
    void BeginBatch() { ++batchDepth; }
    void EndBatch();

    RoutineScheduler routines;
    SceneManager scenes;
    std::vector<Component*> live;
    // The per-frame steps of each entry of `live`, side by side so that a step's walk skips the
    // components without it without touching them.
    std::vector<std::uint8_t> liveSteps;
    bool liveHasHoles = false;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Component>> startBuffer;
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<Hook> hooks;
    std::vector<Hook> addedHooks;
    int hookWalks = 0;
    HookId lastHookId = 0;
    int batchDepth = 0;
    std::vector<Ref<Node>> batchNodes;
    double fixedAccumulator = 0.0;
    bool paused = false;
    bool quitRequested = false;
    std::unordered_map<std::type_index, Service*> services;
    std::vector<std::pair<const std::type_info*, Service*>> servicesByAddress;
    std::vector<std::unique_ptr<Service>> serviceOrder;
};

// While one of these lives, new components wait to be woken: builders of scenes and templates
// wire their references first, then every Awake runs when the batch ends.
class ActivationBatch {
public:
    ActivationBatch() { Application::Current().BeginBatch(); }
    ~ActivationBatch() { Application::Current().EndBatch(); }
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
};

// The scene-object operations game code uses.
void Destroy(Object* object, float delay = 0.0f);
void DestroyImmediate(Object* object);
void KeepAcrossLoads(Node& node);

}  // namespace engine
