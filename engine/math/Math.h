// Temporary: replaced by the math layer.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>
namespace engine {
using Vec2 = glm::vec2; using Vec3 = glm::vec3; using Vec4 = glm::vec4; using Quat = glm::quat; using Mat4 = glm::mat4;
inline Quat AngleAxis(float deg, Vec3 axis) { return glm::angleAxis(glm::radians(deg), glm::normalize(axis)); }
inline Quat Euler(Vec3 e) { return AngleAxis(e.y, {0,1,0}) * AngleAxis(e.x, {1,0,0}) * AngleAxis(e.z, {0,0,1}); }
inline Vec3 EulerAngles(Quat) { return {}; }
inline Mat4 TRS(Vec3 t, Quat r, Vec3 s) { return glm::translate(Mat4(1), t) * glm::mat4_cast(r) * glm::scale(Mat4(1), s); }
inline Quat LookRotation(Vec3, Vec3) { return Quat(1,0,0,0); }
}
