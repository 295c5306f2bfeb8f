/*
 * Turns each factory call into a record in the current application's TweenManager and hands back a
 * handle that holds only its id. The node and alpha factories pick a target property and go
 * through Make, which encodes the end value as a Vec4; the To factories wrap their getter and
 * setter in Vec4 adapters instead. The chained options look the record up again and leave it alone
 * when the handle is stale. A start value can be chosen only until the record is marked started.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Euler properties keep the angles as given, so 720 degrees stays two turns; as an orientation it
// would equal 0 and nothing would move.
TweenProperty RotationProperty(RotateMode mode, bool local) {
    if (mode == RotateMode::FastBeyond360) return local ? TweenProperty::LocalEulerRotation : TweenProperty::EulerRotation;
    return local ? TweenProperty::LocalRotation : TweenProperty::Rotation;
}
}  // namespace

Tween Tween::Make(TweenTarget target, const Vec4& to, float duration) {
    return Tween(TweenManager::Current().CreateTween(std::move(target), to, duration));
}

template <class T>
Tween Tween::Make(TweenTarget target, T to, float duration) {
    // Encoded in its own statement because the next line moves `target` away, and the order in
    // which arguments are evaluated is not fixed.
    const Vec4 encoded = target.Encode(to);
    return Make(std::move(target), encoded, duration);
}

Tween Tween::Move(Node& node, Vec3 to, float duration) {
    return Make(TweenTarget(node, TweenProperty::Position), to, duration);
}

Tween Tween::LocalMove(Node& node, Vec3 to, float duration) {
    return Make(TweenTarget(node, TweenProperty::LocalPosition), to, duration);
}

Tween Tween::Rotate(Node& node, Vec3 eulerTo, float duration, RotateMode mode) {
    return Make(TweenTarget(node, RotationProperty(mode, false)), eulerTo, duration);
}

Tween Tween::Rotate(Node& node, Quat to, float duration) {
    return Make(TweenTarget(node, TweenProperty::Rotation), to, duration);
}

Tween Tween::LocalRotate(Node& node, Vec3 eulerTo, float duration, RotateMode mode) {
    return Make(TweenTarget(node, RotationProperty(mode, true)), eulerTo, duration);
}

Tween Tween::LocalRotate(Node& node, Quat to, float duration) {
    return Make(TweenTarget(node, TweenProperty::LocalRotation), to, duration);
}

Tween Tween::Scale(Node& node, float to, float duration) {
    return Make(TweenTarget(node, TweenProperty::LocalScale), to, duration);
}

Tween Tween::Scale(Node& node, Vec3 to, float duration) {
    return Make(TweenTarget(node, TweenProperty::LocalScale), to, duration);
}

Tween Tween::Fade(AlphaTarget& target, float to, float duration) { return Make(TweenTarget(target), to, duration); }

Tween Tween::AnchorPos(Node& node, Vec2 to, float duration) {
    return Make(TweenTarget(node, TweenProperty::AnchoredPosition), to, duration);
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    // The number travels in x with the other components zero; an empty getter reads as 0 and an
    // empty setter writes nothing.
    return Tween(TweenManager::Current().CreateValueTween(
        [get = std::move(getter)] { return get ? Vec4(get(), 0.0f, 0.0f, 0.0f) : Vec4(0.0f); },
        [set = std::move(setter)](const Vec4& v) {
            if (set) set(v.x);
        },
        Vec4(to, 0.0f, 0.0f, 0.0f), duration));
}

Tween Tween::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration) {
    return Tween(TweenManager::Current().CreateValueTween(
        [get = std::move(getter)] { return get ? Vec4(get(), 0.0f) : Vec4(0.0f); },
        [set = std::move(setter)](const Vec4& v) {
            if (set) set(Vec3(v));
        },
        Vec4(to, 0.0f), duration));
}

int Tween::KillTarget(Object& target, bool complete) { return Manager().KillTarget(target, complete); }

Tween Tween::SetEase(Ease ease) {
    if (TweenRecord* record = Editable()) record->ease = ease;
    return *this;
}

template <class T>
Tween Tween::StartFrom(T value) {
    if (TweenRecord* record = Unstarted()) Manager().ShowStart(*record, record->target.Encode(value));
    return *this;
}

Tween Tween::SetFrom(float value) { return StartFrom(value); }
Tween Tween::SetFrom(Vec2 value) { return StartFrom(value); }
Tween Tween::SetFrom(Vec3 value) { return StartFrom(value); }
Tween Tween::SetFrom(Quat value) { return StartFrom(value); }

Tween Tween::From() {
    if (TweenRecord* record = Unstarted()) {
        // The factory's end value is saved before `to` is overwritten with the current one: for a
        // node at x = 5, Move to x = 0 and then From() runs from 0 to 5.
        const Vec4 start = record->to;
        record->to = Manager().Read(*record);
        Manager().ShowStart(*record, start);
    }
    return *this;
}

TweenRecord* Tween::Unstarted() const {
    TweenRecord* record = Editable();
    // A dead target gives null without a warning: there is nothing left to read or show.
    if (!record || !Manager().Alive(*record)) return nullptr;
    if (record->started) {
        Log::Warning("Tween: the start value of a tween that has started cannot change; unchanged");
        return nullptr;
    }
    return record;
}

}  // namespace engine
