// Math: the scalar, vector and rotation helpers declared in Math.h.
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this length a vector has no usable direction.
constexpr float kMinLength = 1e-5f;

// Gimbal lock: within this of a pole, yaw and roll are one degree of freedom (float noise is
// about 1e-7, and folding roll into yaw costs at most this times pi radians).
constexpr float kPoleLength = 1e-6f;

float WrapDegrees(float degrees) {
    const float wrapped = Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Any unit vector perpendicular to the unit vector v.
Vec3 Perpendicular(const Vec3& v) {
    const Vec3 candidate = glm::cross(kRight, v);
    return Normalize(glm::length(candidate) > kMinLength ? candidate : glm::cross(kUp, v));
}

// One spring for floats and vectors: glm's length and dot accept both.
template <typename T>
T SpringDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime,
             float maxSpeed) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(1e-4f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Pade approximation of exp(-x): accurate for the step sizes of a frame and cheap.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    T change = current - target;
    const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    const float distance = glm::length(change);
    if (distance > maxChange) {
        change *= maxChange / distance;
    }
    const T goal = current - change;
    const T pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    const T output = goal + (change + pull) * decay;
    if (glm::dot(target - current, output - target) > 0.0f) {
        velocity = T(0.0f);
        return target;
    }
    return output;
}

}  // namespace

// ---- scalars ----

float Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

int Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    return length - std::abs(Repeat(t, length * 2.0f) - length);
}

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::abs(b - a) < tolerance;
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    return SpringDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

// ---- vectors ----

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
    const Vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + toTarget * (maxDistanceDelta / distance);
}

float Distance(const Vec3& a, const Vec3& b) { return glm::length(b - a); }

Vec3 Normalize(const Vec3& v) {
    const float length = glm::length(v);
    return length > kMinLength ? v / length : kZero;
}

float Angle(const Vec3& from, const Vec3& to) {
    // atan2 keeps small angles exact where acos of a dot product would round them away.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
    t = Clamp01(t);
    const Vec3 fromDirection = Normalize(a);
    const Vec3 toDirection = Normalize(b);
    if (fromDirection == kZero || toDirection == kZero) {
        return LerpUnclamped(a, b, t);
    }
    Vec3 axis = glm::cross(fromDirection, toDirection);
    if (glm::length(axis) <= kMinLength) {
        if (glm::dot(fromDirection, toDirection) > 0.0f) {
            return LerpUnclamped(a, b, t);
        }
        axis = Perpendicular(fromDirection);
    }
    const float length = LerpUnclamped(glm::length(a), glm::length(b), t);
    return AngleAxis(Angle(fromDirection, toDirection) * t, axis) * fromDirection * length;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime, float maxSpeed) {
    return SpringDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

// ---- rotations ----

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vec3 EulerAngles(const Quat& rotation) {
    if (glm::length(rotation) <= kMinLength) {
        return kZero;
    }
    const Quat q = glm::normalize(rotation);
    // For q = Ry(yaw) * Rx(pitch) * Rz(roll) the pairs below are (cos, sin) of half the yaw minus
    // roll and of half their sum, scaled by lengths that fix the pitch. Unlike matrix entries,
    // they stay well conditioned next to the poles.
    const float minusLength = std::hypot(q.w + q.x, q.y - q.z);
    const float plusLength = std::hypot(q.w - q.x, q.y + q.z);
    const float pitch = 2.0f * std::atan2(minusLength, plusLength) - 0.5f * kPi;
    const float halfMinus = std::atan2(q.y - q.z, q.w + q.x);
    const float halfPlus = std::atan2(q.y + q.z, q.w - q.x);
    float yaw = halfPlus + halfMinus;
    float roll = halfPlus - halfMinus;
    // At a pole only yaw - roll (pitch up) or yaw + roll (pitch down) is defined: all goes to yaw.
    if (plusLength < kPoleLength) {
        yaw = 2.0f * halfMinus;
        roll = 0.0f;
    } else if (minusLength < kPoleLength) {
        yaw = 2.0f * halfPlus;
        roll = 0.0f;
    }
    return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg),
            WrapDegrees(roll * kRad2Deg)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalize(axis);
    if (unit == kZero) {
        return kIdentity;
    }
    return glm::angleAxis(degrees * kDeg2Rad, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalize(forward);
    if (z == kZero) {
        return kIdentity;
    }
    const Vec3 x = Normalize(glm::cross(up, z));
    if (x == kZero) {
        // Looking along up leaves roll undefined; take the shortest turn from the default forward.
        return FromToRotation(kForward, z);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalize(from);
    const Vec3 b = Normalize(to);
    if (a == kZero || b == kZero) {
        return kIdentity;
    }
    const float cosine = glm::dot(a, b);
    if (cosine < -1.0f + 1e-6f) {
        return AngleAxis(180.0f, Perpendicular(a));
    }
    // Half-way quaternion: (1 + cos, sin * axis) normalised halves the angle without trigonometry.
    return glm::normalize(Quat(1.0f + cosine, glm::cross(a, b)));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
    // glm takes the short way and falls back to a plain lerp for near-equal inputs; the normalise
    // keeps that fallback a rotation.
    return glm::normalize(glm::slerp(a, b, t));
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    const Quat target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + target * t);
}

float Angle(const Quat& a, const Quat& b) {
    const Quat difference = glm::inverse(a) * b;
    // Relative rotation's half-angle from atan2: exact for small angles, sign-free for q and -q.
    const float halfAngle = std::atan2(glm::length(Vec3(difference.x, difference.y, difference.z)),
                                       std::abs(difference.w));
    return 2.0f * halfAngle * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quat Inverse(const Quat& q) { return glm::inverse(q); }

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

}  // namespace engine
