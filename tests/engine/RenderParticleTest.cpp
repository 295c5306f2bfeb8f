// ParticleSystem: bursts, rate emission, lifetime expiry, stopping, gravity, and directions drawn
// from the seeded generator within the cone around the node's forward.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

// An eighth is exact in binary, so summed steps land exactly on times such as 0.5 and 1.0 and no
// test gains or loses a frame by rounding.
constexpr float kFrame = 0.125f;

class RenderParticles : public ::testing::Test {
protected:
    // Configured before it wakes, so playOnAwake starts the cycle as set up here.
    ParticleSystem& MakeSystem(int burst, float rate, float lifetime, float duration, bool loop) {
        // Holds back the waking of the component until this scope ends, after the fields below are
        // set.
        ActivationBatch batch;
        auto& system = node.AddComponent<ParticleSystem>();
        system.burstCount = burst;
        system.rateOverTime = rate;
        system.startLifetime = lifetime;
        system.duration = duration;
        system.loop = loop;
        return system;
    }

    Application app;
    // Declared after app, because members are built in order and this one takes its scene from it.
    Node& node = app.Scenes().ActiveScene().CreateNode("Effect");
};

}  // namespace

TEST_F(RenderParticles, ABurstEmitsItsCountAndTheParticlesDieAtTheirLifetime) {
    ParticleSystem& system = MakeSystem(12, 0.0f, 1.0f, 0.5f, false);
    EXPECT_TRUE(system.IsPlaying());
    app.Step(kFrame);
    EXPECT_EQ(system.Particles().size(), 12u);
    app.Advance(0.75, kFrame);
    EXPECT_EQ(system.Particles().size(), 12u);
    // The emission of 0.5 seconds is over by now, but a system that ends by itself counts as
    // playing until its last particle dies.
    EXPECT_TRUE(system.IsPlaying());
    app.Advance(0.25, kFrame);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(RenderParticles, ALoopingSystemBurstsAgainAtTheStartOfEachCycle) {
    ParticleSystem& system = MakeSystem(5, 0.0f, 10.0f, 1.0f, true);
    app.Step(kFrame);
    EXPECT_EQ(system.Particles().size(), 5u);
    // This ends exactly at one second, still the first cycle; the next step opens the second. The
    // lifetime of 10 keeps the first five alive, so the counts add up.
    app.Advance(0.875, kFrame);
    EXPECT_EQ(system.Particles().size(), 5u);
    app.Step(kFrame);
    EXPECT_EQ(system.Particles().size(), 10u);
}

TEST_F(RenderParticles, StopEndsEmissionWhileTheParticlesInFlightLiveOut) {
    ParticleSystem& system = MakeSystem(0, 8.0f, 1.0f, 5.0f, true);  // one particle a frame
    app.Advance(0.5, kFrame);
    EXPECT_EQ(system.Particles().size(), 4u);
    system.Stop();
    app.Step(kFrame);
    // Unlike a system that runs out, a stopped one is no longer playing at once, even with
    // particles in flight.
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    EXPECT_EQ(system.Particles().size(), 4u);
    app.Advance(1.0, kFrame);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    app.Step(kFrame);
    EXPECT_EQ(system.Particles().size(), 1u);
    system.Clear();
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(RenderParticles, NoMoreThanMaxParticlesLiveAtOnce) {
    ParticleSystem& system = MakeSystem(50, 0.0f, 10.0f, 1.0f, true);
    system.maxParticles = 20;
    // The first burst of 50 is cut to 20, and the bursts of later cycles find no room because
    // nothing dies within 10 seconds.
    app.Advance(3.0, kFrame);
    EXPECT_EQ(system.Particles().size(), 20u);
}

TEST_F(RenderParticles, GravityPullsParticlesDownFromTheirStart) {
    ParticleSystem& system = MakeSystem(3, 0.0f, 10.0f, 5.0f, false);
    system.startSpeed = 0.0f;
    system.gravityModifier = 2.0f;
    node.SetPosition({1, 2, 3});
    // The first step only emits, so the particles have fallen for just the 0.5 seconds that
    // follow, which is the time used in the expected velocity.
    app.Step(kFrame);
    app.Advance(0.5, kFrame);
    for (const auto& p : system.Particles()) {
        EXPECT_NEAR(p.velocity.y, -2.0f * ParticleSystem::kGravity * 0.5f, 1e-4f);
        EXPECT_LT(p.position.y, 2.0f);
        EXPECT_FLOAT_EQ(p.position.x, 1.0f);
    }
}

TEST_F(RenderParticles, DirectionsStayInTheConeAroundForwardAndASeedReplaysThem) {
    ParticleSystem& system = MakeSystem(40, 0.0f, 10.0f, 5.0f, false);
    system.coneAngle = 30.0f;
    system.startSpeed = 4.0f;
    node.SetEulerAngles({0, 90, 0});  // forward is +X
    // Clearing first leaves only this run's particles in the list. The seed is set right before
    // Play, so both runs draw the same numbers from the same start.
    const auto emit = [&] {
        system.Stop();
        system.Clear();
        Random::SetSeed(7);
        system.Play();
        app.Step(kFrame);
        std::vector<Vec3> velocities;
        for (const auto& p : system.Particles()) velocities.push_back(p.velocity);
        return velocities;
    };
    const std::vector<Vec3> first = emit();
    ASSERT_EQ(first.size(), 40u);
    for (const Vec3& v : first) {
        EXPECT_NEAR(glm::length(v), 4.0f, 1e-4f);
        // The small allowance covers float error for a direction on the very edge of the cone.
        EXPECT_LE(Angle(v, kRight), 30.0f + 1e-3f);
    }
    EXPECT_EQ(emit(), first);
}
