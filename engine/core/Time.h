// Time: the frame clock as components read it. The frame loop writes these once per frame; in
// headless runs whoever drives the loop (tests, the automation interface) chooses the frame time.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    static inline float deltaTime = 0.0f;          // scaled and capped; fixedDeltaTime inside a physics step
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    static inline float time = 0.0f;               // scaled seconds since start
    static inline float unscaledTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline double preciseTime = 0.0;        // `time` in double, for timers that must not drift
    static inline double preciseUnscaledTime = 0.0;
    static inline std::int64_t frameCount = 0;
    static inline int targetFrameRate = 60;
    static inline bool inFixedStep = false;

    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    static void Reset();
};

}  // namespace engine
