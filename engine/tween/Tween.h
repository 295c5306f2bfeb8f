// Tween: a handle to one animated value, made by the factories below and shaped by chained options:
//   Tween::Scale(node, 0.9f, 1.0f).SetDelay(0.2f).SetEase(Ease::OutBounce).OnComplete(...);
// A tween reads its start value when it starts (after its delay), plays on the application's
// TweenManager once a frame, and dies silently with the node or component it writes to.
#pragma once

#include <functional>

#include "engine/core/AlphaTarget.h"
#include "engine/core/Node.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end orientation, never more than half a turn
    FastBeyond360,  // through the Euler angles, every degree of the way: 0 to 720 turns twice
};

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

    static Tween Move(Node& node, Vec3 to, float duration);
    static Tween LocalMove(Node& node, Vec3 to, float duration);
    static Tween Rotate(Node& node, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Rotate(Node& node, Quat to, float duration);
    static Tween LocalRotate(Node& node, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Node& node, Quat to, float duration);
    // Local scale, uniform or per axis.
    static Tween Scale(Node& node, float to, float duration);
    static Tween Scale(Node& node, Vec3 to, float duration);
    // A target that is not a scene object must outlive the tween, or be tied to one with SetTarget.
    static Tween Fade(AlphaTarget& target, float to, float duration);
    // The anchored position of a UI node (its rect data is made if it has none).
    static Tween AnchorPos(Node& node, Vec2 to, float duration);
    // A plain value; SetTarget ties it to the object the getter and setter reach into.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration);

    // Kills every tween written to or tied to `target`; returns how many.
    static int KillTarget(Object& target, bool complete = false);

    Tween SetEase(Ease ease);
    // Starts from `value` instead of the value at the start, and shows it at once (so nothing
    // flashes during a delay). Rotations take Euler angles or a quaternion.
    Tween SetFrom(float value);
    Tween SetFrom(Vec2 value);
    Tween SetFrom(Vec3 value);
    Tween SetFrom(Quat value);
    // Plays backwards: from the value given to the factory to the target's value now.
    Tween From();

private:
    explicit Tween(TweenId tweenId) : TweenOptions<Tween>(tweenId) {}
    static Tween Make(TweenTarget target, const Vec4& to, float duration);
    template <class T>
    static Tween Make(TweenTarget target, T to, float duration);
    template <class T>
    Tween StartFrom(T value);
    // The record while its start value may still be chosen; null (logged) once it has started.
    TweenRecord* Unstarted() const;
};

}  // namespace engine
