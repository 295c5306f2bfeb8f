// Lifecycle order, activation, destruction and the step-boundary guard of the frame loop.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// One record for all probes, so the order of calls across several components can be compared. It
// is global and outlives each test.
std::vector<std::string> calls;

// Writes down each lifecycle call under its tag. Physics steps are only counted, so the expected
// lists do not depend on how many of them a frame's length brings.
class Probe : public Component {
public:
    std::string tag = "p";
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void FixedUpdate() override { ++fixedSteps; }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
    int fixedSteps = 0;
};

// Throws on every update, to show that the frame loop catches it and goes on.
class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("bad value"); }
};

class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class CoreLifecycle : public ::testing::Test {
protected:
    // The record and the recent log are shared by all tests, so what an earlier test left in them
    // must go first.
    void SetUp() override {
        calls.clear();
        Log::ClearRecent();
    }
    Application app;
    Scene& scene() { return app.Scenes().ActiveScene(); }
};

TEST_F(CoreLifecycle, AComponentOnAnActiveNodeWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    // No batch is open, so Awake and OnEnable run inside AddComponent; Start waits for the next
    // frame.
    scene().CreateNode("a").AddComponent<Probe>();
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    app.Step(1.0f / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(CoreLifecycle, InABatchEveryAwakeRunsAfterTheWiringAndBeforeAnyStart) {
    {
        ActivationBatch batch;
        auto& a = scene().CreateNode("a").AddComponent<Probe>();
        a.tag = "a";
        auto& b = scene().CreateNode("b").AddComponent<Probe>();
        b.tag = "b";
        // While the batch is open nothing has woken, so the tags set after AddComponent are in
        // place before Awake uses them.
        EXPECT_TRUE(calls.empty());
    }
    app.Step(0.01f);
    // Only the first six calls are compared; the updates of the same frame follow them.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 6),
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start"}));
}

TEST_F(CoreLifecycle, AnInactiveNodeWakesWhenItFirstBecomesActive) {
    Node& node = scene().CreateNode("n");
    // The node is switched off before the component is added, otherwise Awake would run at once.
    node.SetActive(false);
    auto& probe = node.AddComponent<Probe>();
    probe.SetEnabled(false);
    EXPECT_TRUE(calls.empty());
    node.SetActive(true);
    // Awake runs for a disabled component too, OnEnable does not.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake"}));
    probe.SetEnabled(true);
    // Start was still owed: it waits until the component is enabled, then runs ahead of the first
    // update.
    app.Step(0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(CoreLifecycle, DeactivatingAParentDisablesTheWholeSubtree) {
    Node& parent = scene().CreateNode("parent");
    Node& child = parent.CreateChild("child");
    auto& counter = child.AddComponent<Counter>();
    app.Step(0.01f);
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child keeps its own flag, so it comes back by itself when the parent is switched on
    // again.
    EXPECT_TRUE(child.ActiveSelf());
    app.Step(0.01f);
    // Only the frame before the deactivation counted.
    EXPECT_EQ(counter.updates, 1);
    parent.SetActive(true);
    app.Step(0.01f);
    EXPECT_EQ(counter.updates, 2);
}

TEST_F(CoreLifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndClearsRefs) {
    Node& node = scene().CreateNode("n");
    auto& probe = node.AddComponent<Probe>();
    Ref<Node> nodeRef(node);
    Ref<Probe> probeRef(probe);
    app.Step(0.01f);
    Destroy(&node);
    // The node was only marked for destruction: it stays alive through the next frame, gets its
    // updates, and goes at the end of it.
    EXPECT_TRUE(nodeRef);
    EXPECT_TRUE(probeRef);
    // Drops the calls of waking and of the first frame, so the list below holds the last frame
    // only.
    calls.clear();
    app.Step(0.01f);
    EXPECT_FALSE(nodeRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_TRUE(scene().Roots().empty());
}

// Objects made after a death take the dead one's place in the life table; its old handles must
// not wake up pointing at them.
TEST_F(CoreLifecycle, AHandleToADestroyedObjectStaysNullWhenNewObjectsTakeItsPlace) {
    Ref<Node> gone(scene().CreateNode("gone"));
    Destroy(gone.Get());
    app.Step(0.01f);
    ASSERT_FALSE(gone);
    std::vector<Ref<Node>> newcomers;
    // Several new nodes rather than one, so that the freed place is likely to be taken again.
    for (int i = 0; i < 8; ++i) newcomers.emplace_back(scene().CreateNode("new" + std::to_string(i)));
    EXPECT_FALSE(gone);
    // The new handles must be valid in their own right, even where one shares the old handle's
    // place.
    for (const Ref<Node>& newcomer : newcomers) {
        ASSERT_TRUE(newcomer);
        EXPECT_EQ(newcomer->Name().substr(0, 3), "new");
    }
}

TEST_F(CoreLifecycle, DelayedDestroyWaitsForItsTime) {
    Ref<Node> node(scene().CreateNode("n"));
    Destroy(node.Get(), 0.5f);
    app.Advance(0.4, 0.1f);
    EXPECT_TRUE(node);
    // The total of 0.6 s is well past the delay of 0.5 s, so the rounding of summed 0.1 s steps
    // does not decide the result.
    app.Advance(0.2, 0.1f);
    EXPECT_FALSE(node);
}

TEST_F(CoreLifecycle, AnExceptionInOneStepIsLoggedAndTheFrameGoesOn) {
    Log::SetEchoToStderr(false);
    // Created before the counter, so in each frame the throw comes ahead of the update that must
    // still happen.
    scene().CreateNode("bad").AddComponent<Thrower>();
    auto& counter = scene().CreateNode("good").AddComponent<Counter>();
    app.Step(0.01f);
    app.Step(0.01f);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(counter.updates, 2);
    EXPECT_TRUE(Log::Contains("Thrower.Update on 'bad' failed: bad value"));
}

TEST_F(CoreLifecycle, ComponentsAddedDuringUpdateWaitForTheNextFrame) {
    class Spawner : public Component {
    public:
        Counter* spawned = nullptr;
        void Update() override {
            // Spawns once only; the child is added in the middle of the update pass, which must
            // not pick it up until the next frame.
            if (!spawned) spawned = &GetNode().CreateChild("c").AddComponent<Counter>();
        }
    };
    auto& spawner = scene().CreateNode("s").AddComponent<Spawner>();
    app.Step(0.01f);
    ASSERT_NE(spawner.spawned, nullptr);
    // The child exists already but was not updated in the frame that created it.
    EXPECT_EQ(spawner.spawned->updates, 0);
    app.Step(0.01f);
    EXPECT_EQ(spawner.spawned->updates, 1);
}

TEST_F(CoreLifecycle, PhysicsStepsFollowTheFrameTimeInFixedSteps) {
    auto& probe = scene().CreateNode("n").AddComponent<Probe>();
    app.Step(0.01f);  // Start runs; no step yet (0.01 s accumulated)
    app.Step(0.05f);  // 0.06 s accumulated: three steps
    EXPECT_EQ(probe.fixedSteps, 3);
    // A long frame is capped at a third of a second, so it never runs away.
    app.Step(10.0f);
    // A third of a second holds 16 whole steps of 0.02 s, and the time left over from earlier
    // frames can add one more, hence 17 on top of the 3 before.
    EXPECT_LE(probe.fixedSteps, 3 + 17);
    // The cap applies to the frame time that components read, not just to the physics steps.
    EXPECT_FLOAT_EQ(Time::deltaTime, Time::kMaxDeltaTime);
}

TEST_F(CoreLifecycle, PauseReachesLiveComponentsAndStopsFrames) {
    class PauseProbe : public Counter {
    public:
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto& probe = scene().CreateNode("n").AddComponent<PauseProbe>();
    app.Step(0.01f);
    app.SetPaused(true);
    app.Step(0.01f);
    app.SetPaused(false);
    app.Step(0.01f);
    EXPECT_EQ(probe.seen, (std::vector<bool>{true, false}));
    // Three frames were asked for, and the one while paused did not update anything.
    EXPECT_EQ(probe.updates, 2);
}

TEST_F(CoreLifecycle, ReparentingKeepsTheWorldTransform) {
    Node& a = scene().CreateNode("a");
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalRotation(Euler(0, 90, 0));
    Node& b = scene().CreateNode("b");
    b.SetPosition({1, 2, 3});
    // With true, the child's local values are worked out anew so that it stays at (1, 2, 3) in the
    // world, although the parent is moved and turned.
    b.SetParent(&a, true);
    const Vec3 p = b.Position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_EQ(b.Path(), "a/b");
    EXPECT_EQ(scene().Find("a/b"), &b);
    // Moving the parent moves the child: the cached world transform is invalidated down the tree.
    a.SetLocalPosition({11, 0, 0});
    // The parent moved by 1 along the world's x axis, so the child goes from 1 to 2; the parent's
    // rotation does not affect this.
    EXPECT_NEAR(b.Position().x, 2, 1e-4);
}

// A world position set under a parent that moved, turned or grew since the last one lands where asked.
TEST_F(CoreLifecycle, AWorldPositionIsKeptUnderAParentThatChangedSinceTheLastOne) {
    Node& grand = scene().CreateNode("grand");
    Node& parent = grand.CreateChild("parent");
    Node& child = parent.CreateChild("child");
    const Vec3 wanted{1, 2, 3};
    // Sets and so settles the transforms above the child once, so that each change below has
    // something to make stale.
    child.SetPosition(wanted);
    const struct {
        const char* change;
        void (*apply)(Node& grand, Node& parent);
    } changes[] = {{"parent moved", [](Node&, Node& p) { p.SetLocalPosition({5, 0, 0}); }},
                   {"parent turned", [](Node&, Node& p) { p.SetLocalRotation(Euler(0, 90, 0)); }},
                   {"parent grew", [](Node&, Node& p) { p.SetLocalScale(Vec3(2.0f)); }},
                   {"grandparent moved", [](Node& g, Node&) { g.SetLocalPosition({0, -4, 0}); }}};
    for (const auto& c : changes) {
        // The changes add up: by the last case the parent has been moved, turned and scaled, and
        // the grandparent moved as well.
        c.apply(grand, parent);
        child.SetPosition(wanted);
        const Vec3 p = child.Position();
        EXPECT_NEAR(p.x, wanted.x, 1e-4) << c.change;
        EXPECT_NEAR(p.y, wanted.y, 1e-4) << c.change;
        EXPECT_NEAR(p.z, wanted.z, 1e-4) << c.change;
    }
}

// A parent of zero scale has no inverse; a child hung under it keeping its world place gets a finite
// local position, the one it would have at scale 1, and sits there once the parent grows.
TEST_F(CoreLifecycle, AChildHungUnderAParentOfZeroScaleSitsWhereAskedOnceTheParentGrows) {
    Node& parent = scene().CreateNode("parent");
    parent.SetLocalPosition({4, 0, 0});
    parent.SetLocalRotation(Euler(0, 90, 0));
    parent.SetLocalScale(kZero);
    Node& child = scene().CreateNode("child");
    child.SetPosition({4, 1, 0});
    child.SetParent(&parent, true);
    const Vec3 local = child.LocalPosition();
    // The child is 1 above the parent, and a turn about the y axis leaves that offset as it is:
    // (0, 1, 0).
    EXPECT_NEAR(local.x, 0, 1e-5);
    EXPECT_NEAR(local.y, 1, 1e-5);
    EXPECT_NEAR(local.z, 0, 1e-5);
    // At scale 1 the kept local position leads back to the world place first asked for, (4, 1, 0).
    parent.SetLocalScale(Vec3(1.0f));
    const Vec3 p = child.Position();
    EXPECT_NEAR(p.x, 4, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
}

// Invalidation stops at nodes already stale and skips children known to be; whichever nodes were
// read between the moves, the deepest one must see every move above it.
TEST_F(CoreLifecycle, ADescendantFollowsEveryMoveAboveItWhicheverNodesWereReadBetween) {
    // Each bit of reads selects a node to be read after every move: 0 reads none, 5 reads the
    // grandparent and the child, 7 reads all three. The eight values cover every mix of fresh and
    // stale nodes.
    for (int reads = 0; reads < 8; ++reads) {
        Node& grand = scene().CreateNode("grand");
        Node& parent = grand.CreateChild("parent");
        Node& child = parent.CreateChild("child");
        // The order matches the bits of reads, from the top of the chain down.
        Node* const chain[] = {&grand, &parent, &child};
        child.SetLocalPosition({1, 0, 0});
        for (int step = 1; step <= 3; ++step) {
            (step % 2 ? grand : parent).SetLocalPosition({static_cast<float>(step), 0, 0});
            for (int n = 0; n < 3; ++n)
                if (reads & (1 << n)) chain[n]->Position();
        }
        // The grandparent last moved to 3, the parent to 2 under it.
        EXPECT_FLOAT_EQ(child.Position().x, 6.0f) << "reads " << reads;
        // The grandparent's 3 and the parent's 2; the child adds its own 1 to make 6.
        EXPECT_FLOAT_EQ(parent.Position().x, 5.0f) << "reads " << reads;
    }
}

// Setting a parent's value again unchanged keeps its subtree's cached world; the next real change
// must still reach the child.
TEST_F(CoreLifecycle, AChildFollowsItsParentAfterTheParentWasSetAgainUnchanged) {
    const struct {
        const char* change;
        void (*again)(Node& parent);
        void (*apply)(Node& parent);
        // Where the child, at (1, 0, 0) under its parent, must end up: moved by 2 gives 3, scale 2
        // gives 2, and a turn carries the offset round with it.
        Vec3 childAt;
    } changes[] = {
        {"moved", [](Node& p) { p.SetLocalPosition(kZero); }, [](Node& p) { p.SetLocalPosition({2, 0, 0}); }, {3, 0, 0}},
        {"turned", [](Node& p) { p.SetLocalRotation(kIdentity); }, [](Node& p) { p.SetLocalRotation(Euler(0, 90, 0)); },
         Euler(0, 90, 0) * Vec3(1, 0, 0)},
        {"grew", [](Node& p) { p.SetLocalScale(Vec3(1.0f)); }, [](Node& p) { p.SetLocalScale(Vec3(2.0f)); }, {2, 0, 0}},
    };
    for (const auto& c : changes) {
        Node& parent = scene().CreateNode(c.change);
        Node& child = parent.CreateChild("child");
        child.SetLocalPosition({1, 0, 0});
        c.again(parent);
        // This read also brings the child's cached position up to date, so the change below has to
        // make it stale again.
        EXPECT_NEAR(child.Position().x, 1, 1e-5) << c.change;
        c.apply(parent);
        const Vec3 p = child.Position();
        EXPECT_NEAR(p.x, c.childAt.x, 1e-5) << c.change;
        EXPECT_NEAR(p.y, c.childAt.y, 1e-5) << c.change;
        EXPECT_NEAR(p.z, c.childAt.z, 1e-5) << c.change;
    }
}

}  // namespace

namespace {
class SelfDestroying : public Component {
public:
    // Static, since the object is gone before the count is read.
    static inline int starts = 0;
    // This runs inside AddComponent, so the reference that call returns is dead already and the
    // test does not keep it.
    void Awake() override { DestroyImmediate(this); }
    void Start() override { ++starts; }
};

TEST_F(CoreLifecycle, AComponentMayDestroyItselfInItsOwnAwake) {
    Node& node = scene().CreateNode("n");
    node.AddComponent<SelfDestroying>();
    // The node no longer lists the component, so the frame below has nothing left to start.
    EXPECT_EQ(node.GetComponent<SelfDestroying>(), nullptr);
    app.Step(0.01f);
    EXPECT_EQ(SelfDestroying::starts, 0);
}
}  // namespace

namespace {

// Per-frame steps declared at different levels of a hierarchy of components.
class StepCounter : public Component {
public:
    // Kept in the base, so the test can read every kind of component through one pointer type.
    int fixed = 0, updates = 0, lates = 0;
};
class UpdatesOnly : public StepCounter {
public:
    void Update() override { ++updates; }
};
// Declares no step of its own: its update must be found through the base class.
class InheritsItsUpdate : public UpdatesOnly {};
// Takes one step from its base and declares another itself; both must be called.
class AddsALateUpdate : public UpdatesOnly {
public:
    void LateUpdate() override { ++lates; }
};
class StepsFixedOnly : public StepCounter {
public:
    void FixedUpdate() override { ++fixed; }
};

TEST_F(CoreLifecycle, EachPerFrameStepAComponentDeclaresItselfOrThroughABaseIsCalled) {
    Node& node = scene().CreateNode("steps");
    // The expected counts after three frames. The components share one node, so a step called on
    // the wrong one would show up in its row.
    const struct {
        StepCounter* component;
        int fixed, updates, lates;
    } cases[] = {{&node.AddComponent<UpdatesOnly>(), 0, 3, 0},
                 {&node.AddComponent<InheritsItsUpdate>(), 0, 3, 0},
                 {&node.AddComponent<AddsALateUpdate>(), 0, 3, 3},
                 {&node.AddComponent<StepsFixedOnly>(), 2, 0, 0}};  // the first frame's step comes before Start
    // Each frame adds 0.025 s and uses up one step of 0.02 s, which leaves 0.005, 0.010 and then
    // 0.015 s over. That never adds up to a second step, and the extra quarter keeps rounding from
    // costing one.
    for (int frame = 0; frame < 3; ++frame) app.Step(1.25f * Time::fixedDeltaTime);  // one physics step each
    for (const auto& c : cases) {
        EXPECT_EQ(c.component->fixed, c.fixed) << c.component->TypeName();
        EXPECT_EQ(c.component->updates, c.updates) << c.component->TypeName();
        EXPECT_EQ(c.component->lates, c.lates) << c.component->TypeName();
    }
}

}  // namespace
