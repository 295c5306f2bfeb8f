// FrameStats: the clocks, the samples and their summary.
#include "engine/render/FrameStats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

FrameStats& FrameStats::Current() { return Application::Current().GetService<FrameStats>(); }

void FrameStats::Enable() {
    // Enabling again keeps the hook already held, so a frame is not hooked twice.
    if (!hook.Held()) hook = FrameHook(FramePhase::Input, [this] { FrameBegins(); });
}

void FrameStats::FrameBegins() {
    if (frameOpen) return;  // driven frames: several run before one is shown
    frameOpen = true;
    frameStartWallMs = WallMs();
    // Only until the first sample; from then on Presented carries the CPU reading over, so time
    // spent between frames counts too.
    if (wallMs.empty()) lastCpuMs = CpuMs();
}

void FrameStats::Presented(int drawCalls) {
    if (!frameOpen) return;
    // One reading ends this sample and starts the next, so no CPU time is lost or counted twice.
    const double cpu = CpuMs();
    Record(WallMs() - frameStartWallMs, cpu - lastCpuMs, drawCalls);
    lastCpuMs = cpu;
    frameOpen = false;
}

// Wall times are kept one by one because percentiles need them; the means need only totals.
void FrameStats::Record(double wall, double cpu, int drawCalls) {
    wallMs.push_back(wall);
    cpuTotalMs += cpu;
    drawTotal += drawCalls;
}

FrameStats::Summary FrameStats::Summarize() const {
    Summary summary;
    summary.frames = static_cast<std::int64_t>(wallMs.size());
    if (summary.frames == 0) return summary;
    summary.p50Ms = Percentile(wallMs, 0.50);
    summary.p99Ms = Percentile(wallMs, 0.99);
    summary.cpuMs = cpuTotalMs / static_cast<double>(summary.frames);
    summary.draws = static_cast<double>(drawTotal) / static_cast<double>(summary.frames);
    return summary;
}

std::string FrameStats::Line(const Summary& summary) {
    char line[160];
    std::snprintf(line, sizeof line, "frame-stats: frames=%lld p50_ms=%.2f p99_ms=%.2f cpu_ms=%.2f draws=%.1f",
                  static_cast<long long>(summary.frames), summary.p50Ms, summary.p99Ms, summary.cpuMs, summary.draws);
    return line;
}

// Takes its own copy, since nth_element reorders it.
double FrameStats::Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    // Half of 5 values is 2.5, rounded up to rank 3, index 2: the middle one. A share of 0 gives
    // rank 0, raised to 1 so the index does not wrap below zero.
    const double rank = std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(values.size()));
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

// The steady clock's starting point is arbitrary, so only differences between readings mean
// anything.
double FrameStats::WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// std::clock is the whole process's processor time, every thread's.
double FrameStats::CpuMs() { return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC; }

}  // namespace engine
