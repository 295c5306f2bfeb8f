// FrameStats: how long the shown frames took. Per presented frame: the wall time from the start of
// the first frame since the last present to the end of this present (the frame's work, not the
// pacing wait), the process's CPU time since the last present (every thread's, the GL driver's
// too) and the backend's draw calls. Collects only once enabled; an Application service.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameHook.h"

namespace engine {

class FrameStats : public Service {
public:
    struct Summary {
        std::int64_t frames = 0;
        double p50Ms = 0.0;
        double p99Ms = 0.0;
        double cpuMs = 0.0;  // mean per frame
        double draws = 0.0;  // mean per frame
    };

    FrameStats() = default;
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;
    static FrameStats& Current();

    // Starts timing frames from the next one on (a hook at the frame's start).
    void Enable();
    bool Enabled() const { return hook.Held(); }
    // The frame just shown, with the draw calls it made; ignored until enabled.
    void Presented(int drawCalls);
    // One presented frame's figures.
    void Record(double wallMs, double cpuMs, int drawCalls);

    Summary Summarize() const;
    // "frame-stats: frames=N p50_ms=X p99_ms=Y cpu_ms=Z draws=D"
    static std::string Line(const Summary& summary);
    // The value below which `share` (0 to 1) of `values` lie, by the nearest rank; 0 when empty.
    static double Percentile(std::vector<double> values, double share);
    // The clocks it reads: a steady wall clock, and the process's CPU time, every thread's.
    static double WallMs();
    static double CpuMs();

private:
    void FrameBegins();

    FrameHook hook;
    bool frameOpen = false;  // a frame began since the last present
    double frameStartWallMs = 0.0;
    double lastCpuMs = 0.0;  // at the last present, or at the first frame's start
    std::vector<double> wallMs;
    double cpuTotalMs = 0.0;
    std::int64_t drawTotal = 0;
};

}  // namespace engine
