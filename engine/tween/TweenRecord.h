// TweenRecord: one slot of the tween pool, holding a tween or a sequence: its target, values,
// options, callbacks and where it is on its timeline. Handles reach it through TweenManager.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

struct SequenceChild {
    TweenId id;
    double start = 0.0;  // seconds into one loop of the sequence
};

struct TweenRecord {
    // Where a tween inside a sequence sits before its sequence's current pass has reached it.
    static constexpr double kNotReached = -1.0;

    std::uint32_t generation = 0;  // 0: the slot is free
    bool isSequence = false;
    TweenTarget target;
    Vec4 from{0.0f};
    Vec4 to{0.0f};
    bool started = false;  // the start value has been taken
    bool fromSet = false;  // the caller gave the start value
    float duration = 0.0f;  // one loop; for a sequence, the span of what it holds
    float delay = 0.0f;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool playing = true;
    // Seconds along the whole timeline, delay included; inside a sequence, kNotReached until reached.
    double position = 0.0;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    TweenId parent;  // the sequence holding this tween, if any

    // A sequence's own state.
    std::vector<SequenceChild> children;  // ordered by start time
    double lastInsertTime = 0.0;          // where Join puts the next tween
    std::int64_t loop = 0;                // the loop being played

    bool InSequence() const { return parent.Valid(); }
    bool Endless() const { return loops < 0 && duration > 0.0f; }
    // Delay plus every loop; infinite for an endless one. A zero-length one plays a single loop.
    double FullDuration() const;
    // Where completing ahead of time lands: the last loop's end, or the current loop's end when endless.
    double EndPosition() const;
    // The loop playing at `position`, counting from 0 after the delay.
    std::int64_t LoopAt(double position) const;
    bool LoopIsBackward(std::int64_t loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }
    // The linear fraction of a tween's from-to way at `position`, with yoyo loops playing back.
    float FractionAt(double position) const;
    // Back to a free slot; the children list keeps its storage for the next sequence.
    void Clear();
};

}  // namespace engine
