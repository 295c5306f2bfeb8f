// TimeAway: what the trips need of the clock that measures the time the app was away and times the
// VIP customers. The clock registers itself here; with none registered no time was spent away.
#pragma once

namespace skyroutes {

class TimeAway {
public:
    virtual ~TimeAway() = default;
    // Seconds the app was away, non-zero only shortly after a launch.
    virtual float PassedTime() const = 0;
    // Times the next VIP customer from now.
    virtual void RestartVipTimer() = 0;

    static inline TimeAway* instance = nullptr;

    static float Passed() { return instance ? instance->PassedTime() : 0.0f; }
    static void RestartVip() {
        if (instance) instance->RestartVipTimer();
    }
};

}  // namespace skyroutes
