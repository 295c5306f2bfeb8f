// ParticleSystem: the emission cycle and the simulation of each particle.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace engine {

// Ages and moves the live particles, then emits new ones from the node's pose, once per
// AdvanceFrame. Play only arms a cycle: the burst and the timed emission happen in AdvanceCycle,
// and both go through Emit, which enforces the cap. Stop, or the end of a cycle that does not
// loop, halts emission while Simulate goes on ageing what is left.
int ParticleSystem::RenderQueue() const { return Material::kTransparentQueue; }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (emitting) return;
    playing = emitting = burstDue = true;
    cycleTime = 0.0f;
    emissionDebt = 0.0f;
    particles.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::Stop() { playing = emitting = burstDue = false; }

void ParticleSystem::AdvanceFrame() {
    const float dt = Time::deltaTime;
    // Runs before emission, so particles born this frame start at age zero and first move on the
    // next one.
    Simulate(dt);
    if (emitting) AdvanceCycle(dt);
    if (!emitting && particles.empty()) playing = false;
}

void ParticleSystem::Simulate(float dt) {
    const Vec3 fall{0.0f, -kGravity * gravityModifier * dt, 0.0f};
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still updated
            // this frame; the vector's order is not kept.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.velocity += fall;
        p.position += p.velocity * dt;
        ++i;
    }
}

void ParticleSystem::AdvanceCycle(float dt) {
    if (burstDue) Emit(burstCount);
    burstDue = false;
    // Fractions carry over: at rate 10 and dt 0.25 the debt is 2.5, so 2 are emitted and 0.5 is
    // kept; the next frame reaches 3.0 and emits 3.
    emissionDebt += std::max(0.0f, rateOverTime) * dt;
    const float whole = std::floor(emissionDebt);
    emissionDebt -= whole;
    Emit(static_cast<int>(whole));
    cycleTime += dt;
    if (cycleTime < duration) return;
    if (loop && duration > 0.0f) {
        // Keeps the overshoot so cycles do not drift; a frame spanning several cycles still arms a
        // single burst.
        cycleTime = std::fmod(cycleTime, duration);
        burstDue = true;
    } else {
        emitting = false;
    }
}

void ParticleSystem::Emit(int count) {
    const int room = std::max(0, maxParticles - static_cast<int>(particles.size()));
    count = std::min(count, room);
    const Node& node = GetNode();
    const Vec3 origin = node.Position();
    const Quat rotation = node.Rotation();
    for (int i = 0; i < count; ++i)
        particles.push_back({origin, rotation * RandomDirection() * startSpeed, startSize, 0.0f, startLifetime});
}

Vec3 ParticleSystem::RandomDirection() const {
    // Uniform over the spherical cap around +Z: cos(theta) uniform between cos(angle) and 1.
    const float cosMax = std::cos(Clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad);
    // Angle 0 gives z = 1 and r = 0, straight ahead; 180 opens the range to the whole sphere.
    // Swapping the two draws would change what a seed replays.
    const float z = Random::Range(cosMax, 1.0f);
    const float phi = Random::Range(0.0f, 2.0f * kPi);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

void ParticleSystem::Submit(RenderBackend& backend, const CameraPass&) const {
    if (!particles.empty()) backend.DrawParticles(*this);
}

}  // namespace engine
