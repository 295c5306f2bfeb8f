// RenderBackend: what the render world hands a drawing implementation each frame. A frame is
// BeginFrame, then per camera (lowest depth first) BeginCamera and that camera's draw calls in
// order (its backdrop first, then opaque queues, then blended ones farthest first), then the UI,
// then EndFrame. A picture is drawn the
// same way between BeginPicture and EndPicture, at any time, also in the middle of a frame (a
// picture is made when a drawer first needs it), which then goes on as it was.
#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/math/Math.h"
#include "engine/render/PixelImage.h"

namespace engine {

class Mesh;
class Material;
class SpriteRenderer;
class TrailRenderer;
class ParticleSystem;
class UiDrawList;

enum class CameraClear {
    SolidColor,  // colour and depth
    DepthOnly,   // draws over what earlier cameras drew
    Nothing,
};

// One camera's view of the frame.
struct CameraPass {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Color clearColor = Color::Black();
    CameraClear clear = CameraClear::SolidColor;
};

// A directional light, shining along `direction`.
struct LightData {
    Vec3 direction{0.0f, 0.0f, 1.0f};
    Color color = Color::White();
    float intensity = 1.0f;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void BeginFrame(Vec2 screenSize) = 0;
    virtual void BeginCamera(const CameraPass& pass, std::span<const LightData> lights) = 0;
    // Around a camera's backdrop, its first draws (right after BeginCamera), which are the same
    // frame after frame while their inputs are: a backend may keep their picture and copy it in.
    virtual void BeginBackdrop() {}
    virtual void EndBackdrop() {}
    virtual void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld) = 0;
    // The sprite's unit quad (MeshBuilder::Quad of size 1) placed by `localToWorld`, which
    // already holds its size and, for billboards, the camera's rotation.
    virtual void DrawSprite(const SpriteRenderer& sprite, const Mat4& localToWorld) = 0;
    // Points in world space; the strip runs on from the newest point to the trail's node.
    virtual void DrawTrail(const TrailRenderer& trail) = 0;
    // Particles in world space.
    virtual void DrawParticles(const ParticleSystem& particles) = 0;
    // Whether this frame draws the UI: the render world then flattens it and hands it over.
    virtual bool DrawsUi() const { return false; }
    // The UI over every camera's picture, after the last camera.
    virtual void DrawUi(const UiDrawList& list) { (void)list; }
    virtual void EndFrame() = 0;
    // The draw calls the last frame made; 0 for a backend that draws nothing.
    virtual int DrawCallsLastFrame() const { return 0; }

    // Starts a picture of that many pixels on a transparent background; false when this backend
    // makes no pictures (it draws nothing), and then nothing more of the picture is called.
    virtual bool BeginPicture(int width, int height) {
        (void)width;
        (void)height;
        return false;
    }
    // The picture's pixels, top row first, straight alpha.
    virtual PixelImage EndPicture() { return {}; }
};

}  // namespace engine
