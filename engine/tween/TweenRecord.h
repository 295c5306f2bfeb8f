// TweenRecord: one slot of the tween pool, holding a tween or a sequence: its target, values,
// options, callbacks and where it is on its timeline. Handles reach it through TweenManager.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Motion.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

struct TweenRecord {
    // A tween inside a sequence and where it starts, in seconds into one loop of the sequence.
    struct Child {
        TweenId id;
        double start = 0.0;
    };

    // Where a tween inside a sequence sits before its sequence's current pass has reached it.
    static constexpr double kNotReached = -1.0;

    // What every frame reads comes first, so one tween's frame touches few cache lines.
    std::uint32_t generation = 0;  // 0: the slot is free
    std::uint32_t slot = 0;
    TweenId parent;                // the sequence holding this tween, if any
    bool isSequence = false;
    bool started = false;  // the start value has been taken
    bool fromSet = false;  // the caller gave the start value
    bool playing = true;
    bool unscaled = false;
    Motion motion = Motion::Essential;  // outside a sequence; inside one, the sequence's counts
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;          // -1: for ever
    float duration = 0.0f;  // one loop; for a sequence, the span of what it holds
    float delay = 0.0f;
    double inverseDuration = 0.0;  // of a tween, 0 when it lasts no time
    // Seconds along the whole timeline, delay included; inside a sequence, kNotReached until reached.
    double position = 0.0;
    Vec4 from{0.0f};
    Vec4 to{0.0f};
    std::function<void()> onUpdate;
    TweenTarget target;  // what a frame writes through first, its getter and setter last
    std::function<void()> onComplete;

    // A sequence's own state.
    std::vector<Child> children;  // ordered by start time
    double lastInsertTime = 0.0;          // where Join puts the next tween
    std::int64_t loop = 0;                // the loop being played

    TweenId Id() const { return {slot, generation}; }
    bool InSequence() const { return parent.Valid(); }
    bool Endless() const { return loops < 0 && duration > 0.0f; }
    // Delay plus every loop; infinite for an endless one. A zero-length one plays a single loop.
    double FullDuration() const {
        if (Endless()) return std::numeric_limits<double>::infinity();
        return static_cast<double>(delay) + static_cast<double>(duration) * (duration > 0.0f ? loops : 1);
    }
    // Where completing ahead of time lands: the last loop's end, or the current loop's end when endless.
    double EndPosition() const;
    // The loop playing at `position`, counting from 0 after the delay.
    std::int64_t LoopAt(double position) const;
    bool LoopIsBackward(std::int64_t loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }
    // The linear fraction of a tween's from-to way at `at`, with yoyo loops playing back. Inline:
    // every running tween asks for it every frame.
    float FractionAt(double at) const {
        if (!(duration > 0.0f)) return 1.0f;
        const double loopsPlayed = at > delay ? (at - delay) * inverseDuration : 0.0;
        if (loops == 1) return loopsPlayed < 1.0 ? static_cast<float>(loopsPlayed) : 1.0f;
        auto index = static_cast<std::int64_t>(loopsPlayed);  // a floor: never negative
        if (!Endless() && index > loops - 1) index = loops - 1;
        const float fraction = std::clamp(static_cast<float>(loopsPlayed - static_cast<double>(index)), 0.0f, 1.0f);
        return LoopIsBackward(index) ? 1.0f - fraction : fraction;
    }
    // Back to a free slot; the children list keeps its storage for the next sequence.
    void Clear();
};

}  // namespace engine
