/*
 * Reads the system clock plus one process-wide offset, which every query through Now() or
 * LocalNow() includes.
 */
#include "engine/core/Clock.h"

namespace engine {

Clock::TimePoint Clock::Now() {
    // A duration in double seconds does not convert implicitly to the clock's integer ticks; the
    // cast truncates any finer fraction.
    const auto offset = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(offsetSeconds));
    return std::chrono::system_clock::now() + offset;
}

std::tm Clock::ToLocal(TimePoint point) {
    const std::time_t t = std::chrono::system_clock::to_time_t(point);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

std::tm Clock::LocalNow() { return ToLocal(Now()); }
void Clock::SetOffset(double seconds) { offsetSeconds = seconds; }
void Clock::AddOffset(double seconds) { offsetSeconds += seconds; }
double Clock::Offset() { return offsetSeconds; }

}  // namespace engine
