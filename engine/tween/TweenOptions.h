// TweenOptions: the fluent options tweens and sequences share. Each returns the handle itself, so
// they chain: Tween::Scale(node, 0.9f, 1.0f).SetDelay(0.2f).OnComplete(...).
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

template <class Self>
class TweenOptions : public TweenHandle {
public:
    // Seconds to wait before starting; the start value is read when the wait is over.
    Self SetDelay(float seconds) {
        if (TweenRecord* record = Editable()) record->delay = seconds > 0.0f ? seconds : 0.0f;
        return Me();
    }
    // count: how many times to play (-1, or any negative: for ever).
    Self SetLoops(int count, LoopType type = LoopType::Restart) {
        if (TweenRecord* record = Editable()) {
            record->loops = count < 0 ? -1 : (count > 1 ? count : 1);
            record->loopType = type;
        }
        return Me();
    }
    // true: moves by unscaled frame time, so it runs on while the time scale is 0.
    Self SetUpdate(bool ignoreTimeScale) {
        if (TweenRecord* record = Editable()) record->unscaled = ignoreTimeScale;
        return Me();
    }
    // What the motion is for; decorative kinds play faster or hold still under reduced motion
    // (MotionSettings) once their delay is over. A tween inside a sequence plays at its sequence's pace.
    Self SetMotion(Motion motion) {
        if (TweenRecord* record = Editable()) record->motion = motion;
        return Me();
    }
    // Ties the tween to `target` as well: it dies with it, and KillTarget(target) reaches it.
    Self SetTarget(Object& target) {
        if (TweenRecord* record = Editable()) Manager().Link(*record, target);
        return Me();
    }
    // Called every frame the tween moves, after its delay.
    Self OnUpdate(std::function<void()> callback) {
        if (TweenRecord* record = Editable()) Manager().SetOnUpdate(*record, std::move(callback));
        return Me();
    }
    // Called once at the end (not when killed without completing, nor when its target dies).
    Self OnComplete(std::function<void()> callback) {
        if (TweenRecord* record = Editable()) Manager().SetOnComplete(*record, std::move(callback));
        return Me();
    }

protected:
    TweenOptions() = default;
    explicit TweenOptions(TweenId tweenId) : TweenHandle(tweenId) {}

private:
    Self Me() const { return static_cast<const Self&>(*this); }
};

}  // namespace engine
