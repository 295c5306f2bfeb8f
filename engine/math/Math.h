// Math: vector and quaternion types on glm and the engine's transform conventions: a left-handed,
// Y-up world with +Z forward and +X right, angles in degrees, Euler angles applied Z, X, then Y.
#pragma once

#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};  // glm's order: w, x, y, z

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// ---- scalars ----
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);  // clamped; 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);      // t wrapped into [0, length]
float PingPong(float t, float length);    // t bounced between 0 and length
float DeltaAngle(float current, float target);  // shortest difference, in (-180, 180]
float LerpAngle(float a, float b, float t);     // the short way round, t clamped
float MoveTowardsAngle(float current, float target, float maxDelta);
bool Approximately(float a, float b);
float Sign(float value);  // 1 for zero and positives, -1 for negatives
// Critically damped spring towards target; velocity carries the state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

// ---- vectors ----
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
float Distance(const Vec3& a, const Vec3& b);
Vec3 Normalize(const Vec3& v);                       // zero (or near zero) stays zero
float Angle(const Vec3& from, const Vec3& to);       // unsigned, degrees in [0, 180]
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);   // direction by angle, length by lerp
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime, float maxSpeed = kInfinity);

// ---- rotations ----
Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& degrees);
Vec3 EulerAngles(const Quat& q);  // each angle in [0, 360)
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);  // identity for a zero forward
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Slerp(const Quat& a, const Quat& b, float t);  // shortest way, t clamped
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
Quat Lerp(const Quat& a, const Quat& b, float t);   // normalised, shortest way, t clamped
float Angle(const Quat& a, const Quat& b);          // degrees in [0, 180]
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);
Quat Inverse(const Quat& q);
// Quat * Vec3 rotates the vector and Quat * Quat composes (right operand first): glm's operators.

// Local-to-parent matrix: scale, then rotate, then translate.
Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
