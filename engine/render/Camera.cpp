// Camera: view and projection matrices and the conversions between world, screen and rays.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderWorld.h"

namespace engine {

namespace {
constexpr float kMinNearPlane = 1e-4f;
constexpr float kMinDepthRange = 1e-3f;
constexpr float kMinW = 1e-6f;
constexpr float kMinPictureScale = 1e-3f;
}  // namespace

Camera* Camera::Main() { return RenderWorld::Current().MainCamera(); }

void Camera::OnEnable() { RenderWorld::Current().Add(*this); }
void Camera::OnDisable() { RenderWorld::Current().Remove(*this); }

float Camera::Aspect() const {
    const Vec2 screen = RenderWorld::Current().ScreenSize();
    return screen.x / screen.y;
}

float Camera::ClampedFieldOfView() const { return Clamp(fieldOfView, 1.0f, 179.0f); }

Mat4 Camera::ViewMatrix() const {
    const Node& node = GetNode();
    return glm::mat4_cast(Inverse(node.Rotation())) * glm::translate(Mat4(1.0f), -node.Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const float nearPlane = std::max(nearClipPlane, kMinNearPlane);
    const float farPlane = std::max(farClipPlane, nearPlane + kMinDepthRange);
    return glm::perspectiveLH_NO(ClampedFieldOfView() * kDeg2Rad, aspect, nearPlane, farPlane);
}

// The screen's projection scales the view about its middle, then moves its middle by the lens
// shift: NDC spans 2 across.
Mat4 Camera::ProjectionMatrix() const {
    Mat4 projection = ProjectionMatrix(Aspect());
    const float scale = ScreenPictureScale();
    projection[0][0] *= scale;
    projection[1][1] *= scale;
    const Vec2 shift = ScreenLensShift();
    projection[2][0] += 2.0f * shift.x;
    projection[2][1] += 2.0f * shift.y;
    return projection;
}

Vec2 Camera::ScreenLensShift() const { return Aspect() > 1.0f ? lensShiftLandscape : lensShift; }

// A scale of nothing or less would fold the view onto a point; it draws as it is instead.
float Camera::ScreenPictureScale() const {
    return Aspect() > 1.0f && pictureScaleLandscape > kMinPictureScale ? pictureScaleLandscape : 1.0f;
}

CameraPass Camera::Pass() const {
    const Node& node = GetNode();
    return {ViewMatrix(), ProjectionMatrix(), node.Position(), node.Rotation(), backgroundColor, clearFlags};
}

CameraPass Camera::Pass(float aspect) const {
    const Node& node = GetNode();
    return {ViewMatrix(), ProjectionMatrix(aspect), node.Position(), node.Rotation(), backgroundColor, clearFlags};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has no screen position; keep the numbers finite.
    const float w = std::abs(clip.w) < kMinW ? std::copysign(kMinW, clip.w) : clip.w;
    const Vec2 screen = RenderWorld::Current().ScreenSize();
    return {(clip.x / w * 0.5f + 0.5f) * screen.x, (clip.y / w * 0.5f + 0.5f) * screen.y, view.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 screen = RenderWorld::Current().ScreenSize();
    const Vec2 ndc = (point / screen * 2.0f - 1.0f - 2.0f * ScreenLensShift()) / ScreenPictureScale();
    const float tanHalf = std::tan(ClampedFieldOfView() * 0.5f * kDeg2Rad);
    const Vec3 local{ndc.x * tanHalf * Aspect(), ndc.y * tanHalf, 1.0f};
    const Node& node = GetNode();
    const Quat rotation = node.Rotation();
    const float nearPlane = std::max(nearClipPlane, kMinNearPlane);
    return {node.Position() + rotation * (local * nearPlane), Normalize(rotation * local)};
}

}  // namespace engine
