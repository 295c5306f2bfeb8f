/*
 * Runs the engine's frame loop and carries components through their lives. Step sets the clocks,
 * then runs fixed steps, pending Starts, Update and LateUpdate with hooks and routines in between,
 * and ends with deferred destroys, the store and scene loads. Enabled components sit in live, with
 * their step masks at the same index in liveSteps; disabling one leaves a hole that CompactLive
 * closes near the frame's end. Callbacks may change the tree, so walks use a count taken
 * beforehand or references that can turn empty, and Guarded logs what a callback throws.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/io/HttpClient.h"
#include "engine/store/Store.h"

namespace engine {

namespace {
// Set for the whole life of the application and cleared at the end of the destructor's body, so
// OnDestroy callbacks can still use Current().
Application* currentApp = nullptr;

// Indexed by the numeric value of LifecycleStep, so the names must stay in the enum's order.
const char* StepName(int step) {
    static const char* names[] = {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"};
    return names[step];
}
}  // namespace

Application::Application() {
    assert(!currentApp && "Only one Application may run at a time");
    currentApp = this;
    Time::Reset();
    MainThread::MarkCurrentAsMain();
}

Application::~Application() {
    // Scenes first, so OnDestroy can still reach routines and services.
    scenes.active.reset();
    scenes.persistent.reset();
    routines.StopEverything();
    while (!serviceOrder.empty()) serviceOrder.pop_back();
    services.clear();
    servicesByAddress.clear();
    currentApp = nullptr;
}

Application& Application::Current() {
    assert(currentApp && "No Application: create one before using scene objects");
    return *currentApp;
}

bool Application::HasCurrent() { return currentApp != nullptr; }

// --- frame loop ------------------------------------------------------------------------------

void Application::Step(float deltaSeconds) {
    // A paused frame leaves the clocks, hooks, routines and deferred destroys untouched; posted
    // main-thread work still runs.
    if (paused) {
        MainThread::Drain();
        pausedStep.Invoke(std::max(0.0f, deltaSeconds));
        return;
    }
    const float unscaled = std::max(0.0f, deltaSeconds);
    // The cap keeps one long stall from becoming a huge game step; the unscaled clock still
    // receives the full length.
    const float capped = std::min(unscaled, Time::kMaxDeltaTime);
    Time::unscaledDeltaTime = unscaled;
    Time::deltaTime = capped * Time::timeScale;
    Time::preciseTime += Time::deltaTime;
    Time::preciseUnscaledTime += unscaled;
    // The float times are copied from the precise totals, so the rounding of the narrowing does
    // not add up over frames.
    Time::time = static_cast<float>(Time::preciseTime);
    Time::unscaledTime = static_cast<float>(Time::preciseUnscaledTime);
    ++Time::frameCount;

    MainThread::Drain();
    HttpClient& http = HttpClient::Main();
    if (http.HasActiveRequests()) http.Poll();
    RunHooks(FramePhase::Input);

    fixedAccumulator += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. Each step
    // sees the fixed length as deltaTime, and the frame's own value is put back afterwards.
    for (int steps = 0; fixedAccumulator >= Time::fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame; ++steps) {
        fixedAccumulator -= Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::inFixedStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        RunOnLive(LifecycleStep::FixedUpdate);
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
    }
    // More than one step left means the step limit was hit. The backlog is dropped, or slow frames
    // would keep adding physics work to the next ones.
    if (fixedAccumulator > Time::fixedDeltaTime) fixedAccumulator = 0.0;

    // Starts come before Update, so a component enabled earlier gets both in this frame. Its
    // FixedUpdate waits for the next fixed step, since RunOnLive skips components that have not
    // started.
    RunPendingStarts();
    RunOnLive(LifecycleStep::Update);
    routines.ResumeFrameWaits();
    RunHooks(FramePhase::Tweens);
    RunOnLive(LifecycleStep::LateUpdate);
    RunHooks(FramePhase::AfterLateUpdate);
    RunHooks(FramePhase::Draw);
    routines.ResumeEndOfFrame();
    // Destroys come after drawing and the end-of-frame routines, so an object destroyed in Update
    // lasts out the frame. Compaction follows to close the holes they leave.
    RunDeferredDestroys();
    CompactLive();
    // Unscaled time keeps the store's timer running at normal pace when the game is slowed or
    // frozen by timeScale.
    Store::Main().Tick(unscaled);
    RunHooks(FramePhase::FrameEnd);
    scenes.AdvanceLoads();
}

void Application::Advance(double seconds, float deltaSeconds) {
    // Written as a negation so that NaN is replaced too, along with zero and negative lengths.
    if (!(deltaSeconds > 0.0f)) deltaSeconds = 1.0f / 60.0f;
    // Counted in whole frames so float rounding never adds or drops one.
    const auto frames = static_cast<std::int64_t>(seconds / deltaSeconds + 0.5);
    // For 0.04 seconds at 1/60 the quotient is 2.4, and adding 0.5 gives 2.9, so two frames run. A
    // quit request ends the run early.
    for (std::int64_t i = 0; i < frames && !quitRequested; ++i) Step(deltaSeconds);
}

// hookWalks counts nested walks, since a hook may start another one; the lists settle when the
// outermost ends. A hook removed during the walk is skipped from then on.
void Application::RunHooks(FramePhase phase) {
    ++hookWalks;
    for (std::size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].phase == phase && !hooks[i].removed) {
            // A hook that throws a standard exception is logged and stays registered, and the
            // later hooks still run.
            try {
                hooks[i].run();
            } catch (const std::exception& e) {
                Log::Error(std::string("Application: frame hook failed: ") + e.what());
            }
        }
    if (--hookWalks == 0) SettleHooks();
}

// Hooks added or removed during a walk wait for its end: the hook running must not move.
void Application::SettleHooks() {
    // A hook added and removed within the same walk moves in still flagged; walks skip it and the
    // next settling erases it.
    std::erase_if(hooks, [](const Hook& h) { return h.removed; });
    for (auto& hook : addedHooks) hooks.push_back(std::move(hook));
    addedHooks.clear();
}

Application::HookId Application::AddHook(FramePhase phase, std::function<void()> hook) {
    (hookWalks > 0 ? addedHooks : hooks).push_back({++lastHookId, phase, std::move(hook), false});
    return lastHookId;
}

// Both lists are searched because a hook may be removed while it still waits in addedHooks. An
// unknown id changes nothing.
void Application::RemoveHook(HookId id) {
    for (auto* list : {&hooks, &addedHooks})
        for (auto& hook : *list)
            if (hook.id == id) hook.removed = true;
    if (hookWalks == 0) SettleHooks();
}

// Keeps one failing callback from ending the frame for the others. The component is not disabled,
// so a failing Update is called again next frame.
template <class F>
void Application::Guarded(Component& component, const char* step, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(component.TypeName() + "." + step + " on '" + component.GetNode().Name() + "' failed: " + e.what());
    } catch (...) {
        Log::Error(component.TypeName() + "." + step + " on '" + component.GetNode().Name() + "' failed");
    }
}

bool Application::Call(Component& c, LifecycleStep step) {
    Guarded(c, StepName(static_cast<int>(step)), [&] {
        switch (step) {
            case LifecycleStep::Awake: c.Awake(); break;
            case LifecycleStep::OnEnable: c.OnEnable(); break;
            case LifecycleStep::Start: c.Start(); break;
            case LifecycleStep::FixedUpdate: c.FixedUpdate(); break;
            case LifecycleStep::Update: c.Update(); break;
            case LifecycleStep::LateUpdate: c.LateUpdate(); break;
            case LifecycleStep::OnDisable: c.OnDisable(); break;
            case LifecycleStep::OnDestroy: c.OnDestroy(); break;
        }
    });
    return true;
}

// Disable clears both the slot and its mask, so a component disabled during the walk is skipped.
// Slots are read by index each time because a callback that enables a component may make the
// vectors reallocate.
void Application::RunOnLive(LifecycleStep step) {
    const Component::FrameStep bit = step == LifecycleStep::FixedUpdate ? Component::kFixedUpdate
                                     : step == LifecycleStep::Update    ? Component::kUpdate
                                                                        : Component::kLateUpdate;
    // Components that start living during this walk are called from the next frame on.
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        if ((liveSteps[i] & bit) == 0) continue;
        Component* c = live[i];
        if (c && c->started) Call(*c, step);
    }
}

void Application::RunPendingStarts() {
    startBuffer.clear();
    // Swapping first means that components enabled by a Start callback queue for the next frame
    // instead of growing the list being walked.
    std::swap(pendingStarts, startBuffer);
    for (auto& ref : startBuffer) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared before the checks, so a component disabled ahead of its Start can be queued
        // again by its next Enable.
        c->startQueued = false;
        if (c->started || !c->IsActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not retried and the component still gets
        // its updates.
        c->started = true;
        Call(*c, LifecycleStep::Start);
    }
    startBuffer.clear();
}

// Closes the holes in order and renumbers: A, hole, C becomes A, C, and C's liveIndex goes from 2
// to 1. It must not run inside a walk over live, whose positions would shift.
void Application::CompactLive() {
    if (!liveHasHoles) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < live.size(); ++i)
        if (Component* c = live[i]) {
            c->liveIndex = static_cast<std::int32_t>(kept);
            liveSteps[kept] = liveSteps[i];
            live[kept++] = c;
        }
    live.resize(kept);
    liveSteps.resize(kept);
    liveHasHoles = false;
}

std::size_t Application::LiveComponentCount() const {
    return static_cast<std::size_t>(std::count_if(live.begin(), live.end(), [](Component* c) { return c; }));
}

// --- pause, focus, quit ------------------------------------------------------------------------

void Application::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = live[i]) Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(value); });
    // A phone may end a paused app without another word: what was written must be on disk.
    if (value) Store::Main().Save();
    pauseChanged.Invoke(value);
}

void Application::SetFocused(bool focused) {
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = live[i]) Guarded(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
}

void Application::Quit() {
    if (quitRequested) return;
    // Set before the callbacks, so a Quit called from one of them returns at once. The save comes
    // last to include what callbacks and listeners wrote.
    quitRequested = true;
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = live[i]) Guarded(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    quitting.Invoke();
    Store::Main().Save();
}

// --- lifecycle plumbing --------------------------------------------------------------------------

void Application::OnComponentAttached(Component& component) {
    Node& node = component.GetNode();
    // During a batch the node is only noted, and EndBatch awakens its components. Outside one, a
    // component on an inactive node waits for the node's activation.
    if (batchDepth > 0) {
        batchNodes.emplace_back(node);
        return;
    }
    if (node.ActiveInHierarchy()) Awaken(component);
}

void Application::Awaken(Component& c) {
    Ref<Component> self(c);  // Awake may destroy its own component (a second single instance does)
    if (!c.awoken) {
        c.awoken = true;
        Call(c, LifecycleStep::Awake);
        if (!self) return;
    }
    // Checked after Awake, which may have disabled the component, queued its destruction or
    // deactivated its node. A component that was already awake goes straight to this check.
    if (c.enabled && !c.destroyPending && c.node->ActiveInHierarchy()) Enable(c);
}

// A liveIndex of 0 or more means already live, so a repeated call does nothing. The slot is taken
// before OnEnable, so a Disable from inside that callback finds it.
void Application::Enable(Component& c) {
    if (c.liveIndex >= 0) return;
    Ref<Component> self(c);
    c.liveIndex = static_cast<std::int32_t>(live.size());
    live.push_back(&c);
    liveSteps.push_back(c.frameSteps);
    Call(c, LifecycleStep::OnEnable);
    if (!self) return;
    // OnEnable may have disabled the component again; it is queued all the same, and
    // RunPendingStarts passes over it.
    if (!c.started && !c.startQueued) {
        c.startQueued = true;
        pendingStarts.emplace_back(c);
    }
}

void Application::Disable(Component& c) {
    if (c.liveIndex < 0) return;
    // The slot is emptied, not erased, so the other components keep their liveIndex and a walk in
    // progress keeps its place.
    live[static_cast<std::size_t>(c.liveIndex)] = nullptr;
    liveSteps[static_cast<std::size_t>(c.liveIndex)] = 0;
    c.liveIndex = -1;
    liveHasHoles = true;
    Call(c, LifecycleStep::OnDisable);
}

namespace {
// The nodes of a subtree that are active in their own right, parents first; inactive branches
// are left out. Collected before any callback runs, since callbacks may change the tree.
void CollectActive(Node& node, std::vector<Ref<Node>>& out) {
    out.emplace_back(node);
    for (const auto& child : node.Children())
        if (child->ActiveSelf()) CollectActive(*child, out);
}

// A copy to walk while callbacks add or destroy components; the entry of a destroyed one tests
// false.
std::vector<Ref<Component>> Snapshot(const Node& node) {
    std::vector<Ref<Component>> out;
    out.reserve(node.Components().size());
    for (const auto& c : node.Components()) out.emplace_back(c.get());
    return out;
}

// Includes inactive branches, whose components may have been awake earlier and then still need
// OnDestroy.
void CollectAll(Node& node, std::vector<Ref<Node>>& out) {
    out.emplace_back(node);
    for (const auto& child : node.Children()) CollectAll(*child, out);
}
}  // namespace

void Application::OnHierarchyActivated(Node& root) {
    std::vector<Ref<Node>> nodes;
    CollectActive(root, nodes);
    // The whole subtree is flagged before any callback, so a parent's Awake already sees its
    // active children as active.
    for (auto& ref : nodes) ref->activeInHierarchy = true;
    if (batchDepth > 0) {
        batchNodes.insert(batchNodes.end(), nodes.begin(), nodes.end());
        return;
    }
    for (auto& ref : nodes) {
        Node* node = ref.Get();
        // An earlier callback may have destroyed this node or switched it off again.
        if (!node || !node->ActiveInHierarchy()) continue;
        std::vector<Ref<Component>> comps = Snapshot(*node);
        for (auto& c : comps)
            if (c) Awaken(*c);
    }
}

void Application::OnHierarchyDeactivated(Node& root) {
    std::vector<Ref<Node>> nodes;
    CollectActive(root, nodes);
    for (auto& ref : nodes) ref->activeInHierarchy = false;
    for (auto& ref : nodes) {
        Node* node = ref.Get();
        if (!node) continue;
        std::vector<Ref<Component>> comps = Snapshot(*node);
        for (auto& c : comps) {
            if (!c) continue;
            // Routines stop before OnDisable runs, on every component of the subtree's active
            // nodes, including disabled ones.
            routines.StopAll(*c);
            Disable(*c);
        }
    }
}

void Application::EndBatch() {
    if (--batchDepth > 0) return;
    // Moved out first, so a batch opened by one of the callbacks below collects into an empty
    // list.
    auto nodes = std::move(batchNodes);
    batchNodes.clear();
    for (auto& ref : nodes) {
        Node* node = ref.Get();
        if (!node || !node->ActiveInHierarchy()) continue;
        // A node is listed once for each component attached during the batch. The first visit
        // awakens them all, and later visits find them awoken and pass.
        std::vector<Ref<Component>> comps = Snapshot(*node);
        for (auto& c : comps)
            if (c && !c->awoken) Awaken(*c);
    }
}

// Discards leftover fixed time, so the new scene does not begin with physics steps owed from
// before.
void Application::NoteSceneLoaded() { fixedAccumulator = 0.0; }

// --- destroying ----------------------------------------------------------------------------------

void Application::Destroy(Object& object, float delay) {
    // A delayed object is not marked, so it can still be enabled until its time comes.
    if (delay <= 0.0f) object.destroyPending = true;
    // Due in game time: a delay of 2 at time 10 falls due at 12, later in real time if the game is
    // slowed or paused. Without a delay it is due at this frame's end.
    pendingDestroys.push_back({Ref<Object>(object), Time::preciseTime + std::max(0.0f, delay)});
}

void Application::RunDeferredDestroys() {
    if (pendingDestroys.empty()) return;
    // Destroying may queue more destroys (OnDestroy of a component); those wait for the next frame.
    const std::size_t count = pendingDestroys.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Copied because destroying may queue more entries and reallocate the vector.
        PendingDestroy entry = pendingDestroys[i];
        if (!entry.object) continue;
        if (entry.due > Time::preciseTime) {
            pendingDestroys[kept++] = entry;
            continue;
        }
        DestroyNow(*entry.object);
    }
    // Moves entries queued during the loop down behind those still waiting. With 3 entries at
    // first, 1 kept and 2 added, positions 3 and 4 move to 1 and 2, and the size becomes 3.
    for (std::size_t i = count; i < pendingDestroys.size(); ++i) pendingDestroys[kept++] = pendingDestroys[i];
    pendingDestroys.resize(kept);
}

void Application::DestroyNow(Object& object) {
    if (auto* node = dynamic_cast<Node*>(&object)) {
        DestroyNodeNow(*node);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*component);
    }
}

void Application::DestroyComponentNow(Component& c) {
    routines.StopAll(c);
    Disable(c);
    // OnDestroy is paired with Awake: a component that never awoke gets neither. The flag is set
    // first, so the callback is not repeated.
    if (c.awoken && !c.destroyed) {
        c.destroyed = true;
        Call(c, LifecycleStep::OnDestroy);
    }
    Node& node = c.GetNode();
    // Looked up after the callbacks, which may have changed the list. The component must not be
    // used once its entry is erased.
    auto it = std::find_if(node.components.begin(), node.components.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != node.components.end()) node.components.erase(it);
}

void Application::DestroyNodeNow(Node& node) {
    Ref<Node> self(node);
    // Deactivating first gives the active subtree its OnDisable calls before the first OnDestroy.
    if (node.ActiveInHierarchy()) OnHierarchyDeactivated(node);
    if (!self) return;
    std::vector<Ref<Node>> subtree;
    CollectAll(node, subtree);
    for (auto& n : subtree) {
        if (!n) continue;
        std::vector<Ref<Component>> comps = Snapshot(*n);
        for (auto& c : comps) {
            if (!c) continue;
            routines.StopAll(*c);
            if (c->awoken && !c->destroyed) {
                c->destroyed = true;
                Call(*c, LifecycleStep::OnDestroy);
            }
        }
    }
    // A callback may already have destroyed this node. If not, it is detached and freed last,
    // after the OnDestroy calls of its subtree.
    if (!self) return;
    std::unique_ptr<Node> owned = node.DetachFromOwner();
    owned.reset();
}

void Destroy(Object* object, float delay) {
    if (object) Application::Current().Destroy(*object, delay);
}

// Bypasses the queue, so the object is destroyed before this returns; null is ignored.
void DestroyImmediate(Object* object) {
    if (object) Application::Current().DestroyNow(*object);
}

void KeepAcrossLoads(Node& node) { Application::Current().Scenes().KeepAcrossLoads(node); }

}  // namespace engine
