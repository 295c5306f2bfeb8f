// Clock: the local wall clock, shifted by an offset that tests and the automation interface can
// set, so that time away from the game can be tried without waiting.
#pragma once

#include <chrono>
#include <ctime>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Now() broken into local calendar fields.
    static std::tm LocalNow();
    static std::tm ToLocal(TimePoint point);
    static void SetOffset(double seconds);
    static void AddOffset(double seconds);
    static double Offset();

private:
    static inline double offsetSeconds = 0.0;
};

}  // namespace engine
