// GlesRenderBackend: draws the render world and the UI with OpenGL ES 3.0 into whatever
// framebuffer is bound (a window's or an offscreen one). Meshes are lit by up to four directional
// lights over an ambient brighter from above than from below, and depth tested; blended queues
// draw with depth writes off in the order given (farthest first). Sprites, trails and particles
// between two meshes go out as one batch, and the UI's draw list as one batch after the last camera,
// both on one atlas texture, so a frame takes a few dozen draw calls. A camera's backdrop is kept
// drawn (BackdropCache) and copied in while it stays the same. Creating it makes the UI lay
// text out with the glyph metrics it draws with. A picture draws into a framebuffer of its own and
// puts back every piece of GL state and frame state it touched, so it can be made while a frame is
// half drawn (but for while the world's sprites are drawn, whose batch a picture would share: a
// picture asked for then is left empty).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/render/PictureBackend.h"
#include "engine/render/gles/BackdropCache.h"
#include "engine/render/gles/GlesBatchRenderer.h"
#include "engine/render/gles/GlesMeshCache.h"
#include "engine/render/gles/GlesShader.h"
#include "engine/render/gles/GlesTexture.h"
#include "engine/render/gles/GlesTextureCache.h"
#include "engine/render/gles/QuadBatch.h"
#include "engine/render/gles/SpriteAtlas.h"
#include "engine/render/gles/UiBatcher.h"
#include "engine/render/gles/WorldQuads.h"

namespace engine {

class GlesRenderBackend : public PictureBackend {
public:
    static constexpr int kMaxLights = 4;
    // The ambient light on a face turned straight up and on one turned straight down.
    static constexpr float kAmbientSky = 0.52f;
    static constexpr float kAmbientGround = 0.26f;

    // Needs a current OpenGL ES 3 context. Null, logged, when its shaders do not build there.
    static std::unique_ptr<GlesRenderBackend> Create();
    ~GlesRenderBackend() override;

    void BeginFrame(Vec2 screenSize) override;
    void BeginCamera(const CameraPass& pass, std::span<const LightData> lights) override;
    void BeginBackdrop() override;
    void EndBackdrop() override;
    void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld) override;
    void DrawSprite(const SpriteRenderer& sprite, const Mat4& localToWorld) override;
    void DrawTrail(const TrailRenderer& trail) override;
    void DrawParticles(const ParticleSystem& particles) override;
    bool DrawsUi() const override { return !skipping; }
    void DrawUi(const UiDrawList& list) override;
    void EndFrame() override;
    bool BeginPicture(int width, int height) override;
    PixelImage EndPicture() override;

    void SetIdle(bool value) override { idle = value; }

    // Draw calls of the last finished frame, UI included.
    int DrawCallsLastFrame() const override { return lastDrawCalls; }
    // Of those, the backdrop's own draws: none where its kept picture was copied in.
    int BackdropDrawsLastFrame() const { return lastBackdropDraws; }
    // The framebuffer drawn into, top row first; empty before the first frame.
    PixelImage ReadPixels() const;
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const override;

private:
    struct MeshUniforms {
        GLint viewProjection, model, normalMatrix, color, lit, lightCount, lightDirections, lightColors;
    };
    // The lights of the camera being drawn, as uploaded.
    struct CameraLights {
        int count = 0;
        std::array<Vec3, kMaxLights> directions{};
        std::array<Vec3, kMaxLights> colors{};
    };
    // What a picture made in the middle of a frame puts back when it ends.
    struct FrameState {
        GLint framebuffer = 0;
        std::array<GLint, 4> viewportBox{};
        std::array<GLint, 4> scissorBox{};
        GLboolean blend = GL_FALSE, depthTest = GL_FALSE, cull = GL_FALSE, scissor = GL_FALSE, depthMask = GL_TRUE;
        GLint frontFace = GL_CCW, program = 0, vertexArray = 0, texture = 0, activeTexture = GL_TEXTURE0;
        Vec2 viewport{0.0f};
        CameraPass camera;
        Mat4 viewProjection{1.0f};
        CameraLights lights;
        bool skipping = false, cleared = false;
    };
    // A framebuffer for one picture.
    struct PictureTarget {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };

    GlesRenderBackend(std::unique_ptr<GlesShader> meshProgram, std::unique_ptr<GlesBatchRenderer> batches);
    void ClearTo(const Color& color, bool colorToo);
    // A black picture beneath the UI of a frame no camera cleared.
    void ClearOnce();
    void UploadAtlas();
    // Draws the sprites, trails and particles gathered since the last mesh or camera.
    void FlushWorld();
    void SetBlended(bool blended);
    void DrawMeshNow(const Mesh& mesh, const Material& material, const GlesTexture& texture, const Mat4& localToWorld);
    // Draws the backdrop gathered so far as it comes, into the bound framebuffer.
    void DrawGathered();
    // Only meshes are kept: at anything else in a backdrop, what came before it is drawn now.
    void GiveUpBackdrop();
    // Uploads the camera's view and lights to the mesh shader.
    void UseCamera();
    FrameState SaveFrame() const;
    void RestoreFrame(const FrameState& state);
    static bool MakeTarget(PictureTarget& target);
    static void ReleaseTarget(PictureTarget& target);

    std::unique_ptr<GlesShader> meshShader;
    MeshUniforms uniforms{};
    std::unique_ptr<GlesBatchRenderer> batchRenderer;
    GlesMeshCache meshes;
    GlesTextureCache textures;
    SpriteAtlas atlas{SpriteAtlas::kMinSize};  // grown to the screen at the first frame
    GlesTexture atlasTexture;
    UiBatcher ui;
    WorldQuads worldQuads;
    QuadBatch worldBatch;
    QuadBatch uiBatch;

    Vec2 viewport{0.0f};
    CameraPass camera;
    Mat4 viewProjection{1.0f};
    CameraLights cameraLights;
    BackdropCache backdrop;
    GLint backdropTarget = 0;  // the framebuffer the backdrop being gathered goes to
    bool gatheringBackdrop = false;
    bool keptBackdrop = false;  // this frame
    std::optional<FrameState> pictureFrom;  // while a picture is drawn: the state it goes back to
    PictureTarget picture;
    bool flushingWorld = false;
    bool reportedRefusedPicture = false;  // logged once, not every frame it is asked again
    bool idle = false;
    bool skipping = false;  // this frame, begun while idle
    bool cleared = false;   // whether this frame's picture was cleared yet
    std::int64_t frame = 0;
    int drawCalls = 0;
    int lastDrawCalls = 0;
    int backdropDraws = 0;
    int lastBackdropDraws = 0;
};

}  // namespace engine
