// TweenRecord: what a frame reads of a tween or a sequence (where it is on its timeline, its
// values, options and target), packed in 96 bytes. The records live in one array in creation order
// that every frame walks straight; the rest of a tween waits by slot in its TweenExtras.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Motion.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

struct TweenRecord {
    // Where a tween inside a sequence sits before its sequence's current pass has reached it.
    static constexpr double kNotReached = -1.0;

    Vec4 from{0.0f};
    Vec4 to{0.0f};
    // Seconds along the whole timeline, delay included; inside a sequence, kNotReached until reached.
    double position = 0.0;
    TweenTarget target;
    float duration = 0.0f;  // one loop; for a sequence, the span of what it holds
    float delay = 0.0f;
    int loops = 1;  // -1: for ever
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: dead, swept out of the array when no callback runs
    Ease ease = Ease::OutQuad;
    Motion motion = Motion::Essential;  // outside a sequence; inside one, the sequence's counts
    LoopType loopType = LoopType::Restart;
    bool isSequence : 1 = false;
    bool inSequence : 1 = false;
    bool started : 1 = false;  // the start value has been taken
    bool fromSet : 1 = false;  // the caller gave the start value
    bool playing : 1 = true;
    bool unscaled : 1 = false;
    bool hasOnUpdate : 1 = false;

    TweenId Id() const { return {slot, generation}; }
    bool InSequence() const { return inSequence; }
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
        const double loopsPlayed = at > delay ? (at - delay) / duration : 0.0;
        if (loops == 1) return loopsPlayed < 1.0 ? static_cast<float>(loopsPlayed) : 1.0f;
        auto index = static_cast<std::int64_t>(loopsPlayed);  // a floor: never negative
        if (!Endless() && index > loops - 1) index = loops - 1;
        const float fraction = std::clamp(static_cast<float>(loopsPlayed - static_cast<double>(index)), 0.0f, 1.0f);
        return LoopIsBackward(index) ? 1.0f - fraction : fraction;
    }
};

static_assert(sizeof(TweenRecord) <= 96, "a frame reads every running tween's record: keep it packed");

}  // namespace engine
