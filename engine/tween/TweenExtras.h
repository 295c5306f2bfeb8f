// TweenExtras: the parts of a tween or sequence a frame seldom reads (callbacks, the sequence it
// belongs to or the tweens it holds, a linked object, a plain value's getter and setter), kept by
// slot apart from the packed records the frame walks.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenId.h"

namespace engine {

struct TweenRecord;

struct TweenExtras {
    // A tween inside a sequence and where it starts, in seconds into one loop of the sequence.
    struct Child {
        TweenId id;
        double start = 0.0;
    };

    TweenRecord* record = nullptr;  // the slot's packed record; moves when dead records are swept out
    TweenId parent;                 // the sequence holding this tween, if any
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Ref<Object> link;  // an object the tween dies with besides what it writes
    std::function<Vec4()> getter;
    std::function<void(const Vec4&)> setter;

    // A sequence's own state.
    std::vector<Child> children;  // ordered by start time
    double lastInsertTime = 0.0;  // where Join puts the next tween
    std::int64_t loop = 0;        // the loop being played

    // Back to a free slot; the children list keeps its storage for the next sequence.
    void Clear() {
        auto keptChildren = std::move(children);
        keptChildren.clear();
        *this = TweenExtras();
        children = std::move(keptChildren);
    }
};

}  // namespace engine
