// TweenTarget: what a tween writes to (a node's transform, an alpha, a rect's anchored position,
// or a plain value) and the object whose life it hangs on, in 32 bytes: it sits in the packed
// record every frame walks. A plain value's getter and setter, and an object the tween is linked
// to, live with the tween's other rarely read parts (TweenExtras). Every value travels as a Vec4:
// a float in x, a vector in xyz, a rotation as a quaternion's x, y, z, w.
#pragma once

#include <cstdint>

#include "engine/core/AlphaTarget.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

enum class TweenProperty : std::uint8_t {
    None,                // intervals and callbacks inside a sequence
    Position,
    LocalPosition,
    Rotation,            // quaternions, the shortest way round
    LocalRotation,
    EulerRotation,       // Euler angles degree by degree, so 0 to 720 turns twice
    LocalEulerRotation,
    LocalScale,
    Alpha,
    AnchoredPosition,
    Value,               // through a getter and a setter
};

class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(Node& node, TweenProperty property);
    // Tied to the target's life when it is a scene object; otherwise it must outlive the tween,
    // or the tween must be linked to an object that dies with it.
    explicit TweenTarget(AlphaTarget& target);
    // A value written through a setter its tween keeps.
    static TweenTarget Value();

    TweenProperty Property() const { return property; }
    // False once the written object has been destroyed.
    bool SubjectAlive() const { return !hasSubject || subject; }
    bool IsSubject(const Object& object) const { return hasSubject && subject == &object; }
    // Whether the tween also hangs on an object it is linked to.
    bool Linked() const { return hasLink; }
    void MarkLinked() { hasLink = true; }

    // Not for plain values, which go through their setter and getter.
    Vec4 Read() const;
    // Fixes the way between the two values before the first Write; a rotation's end may be
    // flipped to the equal quaternion on the short side.
    void Begin(const Vec4& from, Vec4& to);
    // Writes the value a fraction `t` of the way from `from` to `to` (t may leave [0, 1]); not for
    // plain values. Inline for the kinds most tweens write.
    void Write(const Vec4& from, const Vec4& to, float t) const {
        if (IsQuaternion()) return WriteRotation(from, to, t);
        const Vec4 v = glm::mix(from, to, t);
        switch (property) {
            case TweenProperty::LocalPosition: return node->SetLocalPosition(Vec3(v));
            case TweenProperty::LocalScale: return node->SetLocalScale(Vec3(v));
            case TweenProperty::Alpha: return alpha->SetAlpha(v.x);
            default: return WriteOther(v);
        }
    }

    // A value given by the caller, in the form this property stores.
    Vec4 Encode(float value) const;
    Vec4 Encode(Vec2 value) const;
    Vec4 Encode(Vec3 value) const;
    Vec4 Encode(Quat value) const;

private:
    bool IsQuaternion() const { return property == TweenProperty::Rotation || property == TweenProperty::LocalRotation; }
    Quat Arc(const Vec4& from, const Vec4& to, float t) const;
    void WriteRotation(const Vec4& from, const Vec4& to, float t) const;
    void WriteOther(const Vec4& v) const;

    // What every frame reads comes first, on one cache line.
    TweenProperty property = TweenProperty::None;
    bool hasSubject = false;
    bool hasLink = false;
    // A rotation's arc, fixed by Begin so a frame needs one sine and cosine: the weights of the
    // ends are cos(t a) - sin(t a) cot(a) and sin(t a) / sin(a) for the angle a between them.
    float arcAngle = 0.0f;
    float arcCotangent = 0.0f;
    float arcInverseSine = 0.0f;
    union {
        Node* node = nullptr;
        AlphaTarget* alpha;
    };
    Ref<Object> subject;  // the object the raw pointer above lives in
};

}  // namespace engine
