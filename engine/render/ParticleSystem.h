// ParticleSystem: a small emitter simulated in world space once a frame, after LateUpdate, on
// scaled time. A cycle of `duration` seconds starts with a burst and emits at rateOverTime; it
// repeats when looping. Particles leave the node's position along its forward axis, spread within
// coneAngle, and fall with gravityModifier. Directions come from engine::Random, so a seed
// replays an effect exactly.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    static constexpr float kGravity = 9.81f;

    ParticleSystem() : Renderer(true) {}

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float age;
        float lifetime;
    };

    // --- the cycle ---
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;  // plays whenever the system is enabled
    int burstCount = 0;       // emitted at the start of each cycle
    float rateOverTime = 10.0f;  // particles per second during the cycle
    int maxParticles = 1000;

    // --- each particle ---
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;  // 1: falls at kGravity
    float coneAngle = 25.0f;       // degrees off forward; 180 sends particles every way

    // Starts a cycle unless one is running.
    void Play();
    // Ends emission; the particles in flight live out their lifetime.
    void Stop();
    void Clear() { particles.clear(); }
    // From Play until Stop, or until a non-looping cycle is over and its last particle gone.
    bool IsPlaying() const { return playing; }
    bool IsAlive() const { return playing || !particles.empty(); }
    std::span<const Particle> Particles() const { return particles; }

    int RenderQueue() const override;
    void OnEnable() override;

protected:
    void AdvanceFrame() override;
    void Submit(RenderBackend& backend, const CameraPass& pass) const override;

private:
    void Simulate(float deltaTime);
    void AdvanceCycle(float deltaTime);
    void Emit(int count);
    Vec3 RandomDirection() const;

    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    bool burstDue = false;
    float cycleTime = 0.0f;
    float emissionDebt = 0.0f;  // fraction of a particle owed by rateOverTime
};

}  // namespace engine
