// TimeManager: saves the wall-clock time and the city bar every 2.15 s, works out at launch how long
// the app was away, reloads the scene when the app is sent to the background after a save, and
// times the VIP customers.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/flights/TimeAway.h"

namespace skyroutes {

class TimeManager : public engine::Component, public TimeAway {
public:
    static constexpr float kSaveEvery = 2.15f;
    static constexpr int kVipGapFrom = 120;
    static constexpr int kVipGapTo = 220;  // excluded

    std::chrono::seconds timePassed{0};
    bool checkAltTab = false;
    int vipTimerCount = 0;
    int vipTimerMax = 150;  // the first interval; later ones are drawn
    static inline engine::Ref<TimeManager> instance;
    int rndVıp = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Sending the app to the background rebuilds the world from the store, so that the flights
    // fly the time away: true from the run's first time save on.
    bool ReloadsWhenPaused() const;

    void SaveTime();
    void VIPReset();
    void VIPCustomer();

    // TimeAway
    // Whole seconds the app was away, as found at launch; 0 again after the first save of the run.
    float PassedTime() const override { return passedTime; }
    void RestartVipTimer() override { vipTimerCount = 0; }

    // The text form of a point in time, local date and time to the second, and back; nullopt when
    // the text is not of that form.
    static std::string FormatTime(engine::Clock::TimePoint point);
    static std::optional<engine::Clock::TimePoint> ParseTime(const std::string& text);

private:
    float passedTime = 0.0f;

    void ReadTimeAway();
    engine::Routine SaveCycle();
    engine::Routine VIPTimer();
};

}  // namespace skyroutes
