// Camera: a perspective view of the world from its node, looking along the node's forward (+Z)
// with +X right and +Y up (the engine's left-handed convention). Its aspect follows the screen.
// Screen points are pixels from the bottom-left corner of the screen.
#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::Black();
    CameraClear clearFlags = CameraClear::SolidColor;
    float depth = 0.0f;                      // cameras draw from the lowest depth up
    std::uint32_t cullingMask = kAllLayers;  // bit n: draws renderers on layer n
    bool taggedMain = false;                 // Main() chooses among these
    // Where the screen's view has its middle, in fractions of the screen from its middle (x 0.25:
    // a quarter of its width right of it), so that a panel at one side leaves the subject centred
    // in the rest; a picture's view keeps its middle. The second holds while the screen is wider
    // than tall.
    Vec2 lensShift{0.0f, 0.0f};
    Vec2 lensShiftLandscape{0.0f, 0.0f};
    // How large the screen's view draws about its middle while the screen is wider than tall (0.5:
    // half as large, so the whole subject fits beside a panel); the field of view stays the player's.
    float pictureScaleLandscape = 1.0f;

    // The first enabled camera tagged main, in the order they were enabled; null when none.
    static Camera* Main();

    float Aspect() const;
    Mat4 ViewMatrix() const;
    // Maps view depth from nearClipPlane to farClipPlane onto -1 to 1, as OpenGL expects.
    Mat4 ProjectionMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    CameraPass Pass() const;
    // The view for a target of that aspect (a picture's, not the screen's).
    CameraPass Pass(float aspect) const;

    // Pixels from the bottom-left corner in x and y; z is the distance in front of the camera
    // (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // From the near plane through a screen point, in world space.
    Ray ScreenPointToRay(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float ClampedFieldOfView() const;
    Vec2 ScreenLensShift() const;
    float ScreenPictureScale() const;
};

}  // namespace engine
