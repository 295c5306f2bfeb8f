/*
 * Carries values between the Vec4 form tweens blend and the node or alpha being driven. Encode
 * gives a caller's value the same layout Read gives the current one, so the two can be mixed. For
 * quaternion properties Begin fixes the arc that WriteRotation then follows through Arc; the other
 * properties are blended component by component, and WriteOther takes those the inline Write does
 * not handle itself.
 */
#include "engine/tween/TweenTarget.h"

#include <cmath>

namespace engine {

namespace {
Vec4 FromQuat(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
// Quat takes w first, while the Vec4 keeps it last.
Quat ToQuat(const Vec4& v) { return {v.w, v.x, v.y, v.z}; }
}  // namespace

TweenTarget::TweenTarget(Node& target, TweenProperty kind)
    : property(kind), hasSubject(true), node(&target), subject(target) {}

TweenTarget::TweenTarget(AlphaTarget& target) : property(TweenProperty::Alpha) {
    alpha = &target;
    // With no Object behind the interface hasSubject stays false, and SubjectAlive answers true
    // whatever becomes of the target.
    if (auto* object = dynamic_cast<Object*>(&target)) {
        hasSubject = true;
        subject = Ref<Object>(object);
    }
}

TweenTarget TweenTarget::Value() {
    TweenTarget target;
    target.property = TweenProperty::Value;
    return target;
}

Vec4 TweenTarget::Read() const {
    switch (property) {
        case TweenProperty::None:
        case TweenProperty::Value: return Vec4(0.0f);
        case TweenProperty::Position: return Vec4(node->Position(), 0.0f);
        case TweenProperty::LocalPosition: return Vec4(node->LocalPosition(), 0.0f);
        case TweenProperty::Rotation: return FromQuat(node->Rotation());
        case TweenProperty::LocalRotation: return FromQuat(node->LocalRotation());
        case TweenProperty::EulerRotation: return Vec4(node->EulerAnglesWorld(), 0.0f);
        case TweenProperty::LocalEulerRotation: return Vec4(node->LocalEulerAngles(), 0.0f);
        case TweenProperty::LocalScale: return Vec4(node->LocalScale(), 0.0f);
        case TweenProperty::Alpha: return Vec4(alpha->GetAlpha(), 0.0f, 0.0f, 0.0f);
        case TweenProperty::AnchoredPosition: return Vec4(node->EnsureRect().anchoredPosition, 0.0f, 0.0f);
    }
    return Vec4(0.0f);
}

void TweenTarget::Begin(const Vec4& from, Vec4& to) {
    if (!IsQuaternion()) return;
    float cosine = glm::dot(from, to);
    // q and -q are the same rotation, so a negative dot, say -0.5, means the long way round;
    // negating `to` makes it 0.5, an arc of 60 degrees.
    if (cosine < 0.0f) {
        to = -to;
        cosine = -cosine;
    }
    // Ends this close are blended straight; the sine below would be too small to divide by.
    if (cosine > 0.9999f) {
        // Arc tests this angle first, so the other two fields may keep old values.
        arcAngle = 0.0f;
        return;
    }
    arcAngle = std::acos(cosine);
    const float sine = std::sin(arcAngle);
    arcCotangent = cosine / sine;
    arcInverseSine = 1.0f / sine;
}

void TweenTarget::WriteRotation(const Vec4& from, const Vec4& to, float t) const {
    // The node normalises what it is given.
    const Quat q = Arc(from, to, t);
    property == TweenProperty::Rotation ? node->SetRotation(q) : node->SetLocalRotation(q);
}

void TweenTarget::WriteOther(const Vec4& v) const {
    switch (property) {
        case TweenProperty::Position: node->SetPosition(Vec3(v)); break;
        case TweenProperty::EulerRotation: node->SetRotation(Euler(Vec3(v))); break;
        case TweenProperty::LocalEulerRotation: node->SetLocalRotation(Euler(Vec3(v))); break;
        case TweenProperty::AnchoredPosition: node->EnsureRect().anchoredPosition = Vec2(v.x, v.y); break;
        // None and Value end up here and write nothing.
        default: break;
    }
}

Quat TweenTarget::Arc(const Vec4& from, const Vec4& to, float t) const {
    if (arcAngle == 0.0f) return ToQuat(glm::mix(from, to, t));
    const float sine = std::sin(t * arcAngle);
    const float cosine = std::cos(t * arcAngle);
    // For a 60 degree arc at t = 0.5 the weights are 0.866 - 0.5 * 0.577 and 0.5 * 1.155, both
    // about 0.577.
    return ToQuat(from * (cosine - sine * arcCotangent) + to * (sine * arcInverseSine));
}

Vec4 TweenTarget::Encode(float value) const {
    // One number scales all three axes: 0.9 becomes (0.9, 0.9, 0.9, 0).
    if (property == TweenProperty::LocalScale) return Vec4(Vec3(value), 0.0f);
    return Vec4(value, 0.0f, 0.0f, 0.0f);
}

Vec4 TweenTarget::Encode(Vec2 value) const { return Vec4(value, 0.0f, 0.0f); }

Vec4 TweenTarget::Encode(Vec3 value) const {
    if (IsQuaternion()) return FromQuat(Euler(value));
    return Vec4(value, 0.0f);
}

Vec4 TweenTarget::Encode(Quat value) const {
    if (IsQuaternion()) return FromQuat(value);
    return Vec4(EulerAngles(value), 0.0f);
}

}  // namespace engine
