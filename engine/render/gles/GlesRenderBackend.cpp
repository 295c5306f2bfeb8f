// GlesRenderBackend: GL state per frame and camera, mesh draws, and the world and UI batches.
#include "engine/render/gles/GlesRenderBackend.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/FontFamily.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {
// Turns a frame's cameras, meshes, sprites, trails, particles and UI into GL calls. Between
// BeginFrame and EndFrame, meshes draw at once or are gathered as a backdrop, while sprites,
// trails and particles collect in worldBatch until FlushWorld, which runs before a camera change,
// a mesh or the UI so that call order stays draw order. BeginPicture can cut into this: it saves
// the GL state and camera and sends the same calls to a framebuffer of its own until EndPicture
// reads the pixels and puts the saved state back. An idle frame sets skipping, and the drawing
// calls then return at once.
const char* const kMeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Surfaces without normals, unlit materials and scenes without lights show their plain colour.
// The ambient is brighter from the sky than from the ground, so that of two faces the key light
// misses the one turned up still reads lighter than the one turned down: no face of a faceted
// model sinks into one flat shadow colour.
const char* const kMeshFragmentShader = R"(#version 300 es
precision highp float;
const int kMaxLights = 4;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uLightCount;
uniform vec3 uLightDirections[kMaxLights];
uniform vec3 uLightColors[kMaxLights];
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
vec3 Lighting() {
    if (!uLit || uLightCount == 0 || dot(vNormal, vNormal) < 1e-8) return vec3(1.0);
    vec3 n = normalize(vNormal);
    vec3 light = mix(uAmbientGround, uAmbientSky, 0.5 + 0.5 * n.y);
    for (int i = 0; i < kMaxLights; ++i) {
        if (i >= uLightCount) break;
        light += uLightColors[i] * max(dot(n, -uLightDirections[i]), 0.0);
    }
    return light;
}
void main() {
    vec4 base = texture(uTexture, vUv) * uColor * vColor;
    fragColor = vec4(base.rgb * Lighting(), base.a);
}
)";

// GL errors are listed in hexadecimal: 1280 comes out as 0x0500. Even eight digits fit the 16
// characters.
std::string Hex(GLenum value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}
}  // namespace

// batches is also null when the mesh shader failed, so one test covers both programs.
std::unique_ptr<GlesRenderBackend> GlesRenderBackend::Create() {
    std::unique_ptr<GlesShader> meshShader = GlesShader::Build("mesh", kMeshVertexShader, kMeshFragmentShader);
    std::unique_ptr<GlesBatchRenderer> batches = meshShader ? GlesBatchRenderer::Create() : nullptr;
    if (!batches) {
        Log::Error("GlesRenderBackend: shaders did not build, nothing will be drawn by OpenGL ES");
        return nullptr;
    }
    Log::Info(std::string("GlesRenderBackend: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return std::unique_ptr<GlesRenderBackend>(new GlesRenderBackend(std::move(meshShader), std::move(batches)));
}

GlesRenderBackend::GlesRenderBackend(std::unique_ptr<GlesShader> meshProgram, std::unique_ptr<GlesBatchRenderer> batches)
    : meshShader(std::move(meshProgram)),
      batchRenderer(std::move(batches)),
      ui(atlas) {
    const GlesShader& s = *meshShader;
    // Filled by position, so the order here must follow that of the struct's fields.
    uniforms = {s.Uniform("uViewProjection"), s.Uniform("uModel"),      s.Uniform("uNormalMatrix"),
                s.Uniform("uColor"),          s.Uniform("uLit"),        s.Uniform("uLightCount"),
                s.Uniform("uLightDirections"), s.Uniform("uLightColors")};
    s.Use();
    // A program keeps its uniforms, and nothing else here sets the sampler or the ambients, so
    // once is enough.
    glUniform1i(s.Uniform("uTexture"), 0);
    glUniform3f(s.Uniform("uAmbientSky"), kAmbientSky, kAmbientSky, kAmbientSky);
    glUniform3f(s.Uniform("uAmbientGround"), kAmbientGround, kAmbientGround, kAmbientGround);
    // The UI then lays text out with the glyph metrics it is drawn with.
    if (const std::shared_ptr<const FontFamily> fonts = FontFamily::DejaVuSans()) FontMetrics::SetDefault(fonts);
}

GlesRenderBackend::~GlesRenderBackend() = default;

void GlesRenderBackend::BeginFrame(Vec2 screenSize) {
    // idle is read once per frame: a change halfway takes effect with the next frame instead of
    // leaving this one half drawn.
    skipping = idle;
    if (skipping) return;
    // Skipped frames do not count, so a long idle spell does not age the meshes towards being
    // swept.
    ++frame;
    drawCalls = 0;
    backdropDraws = 0;
    cleared = false;
    viewport = screenSize;
    atlas.BeginFrame(viewport);
    glViewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes too, so a surface drawn again in the same place still shows.
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // Straight alpha; the destination alpha still adds up, so captured pictures are opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlesRenderBackend::ClearTo(const Color& color, bool colorToo) {
    // glClear obeys the depth mask, and a blended draw leaves it off; without this line the old
    // depth would survive the clear.
    glDepthMask(GL_TRUE);
    // Alpha is 1 whatever the colour says: blending a source alpha of 0.25 over it gives 0.25 + 1
    // × 0.75 = 1, so the picture stays opaque.
    glClearColor(color.r, color.g, color.b, 1.0f);
    // The stencil goes with the depth, unused as it is: clearing a depth-stencil buffer whole is a
    // plain fill, clearing its depth alone keeps every pixel's stencil.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (colorToo ? GL_COLOR_BUFFER_BIT : 0));
}

// For frames where the UI comes without a camera, or nothing comes at all: the last frame's pixels
// would otherwise show through.
void GlesRenderBackend::ClearOnce() {
    if (cleared) return;
    ClearTo(Color::Black(), true);
    cleared = true;
}

void GlesRenderBackend::BeginCamera(const CameraPass& pass, std::span<const LightData> lights) {
    if (skipping) return;
    // The batch was gathered for the previous camera and must be drawn before viewProjection is
    // replaced.
    FlushWorld();
    camera = pass;
    // The matrix acts on column vectors, so the view applies first and the projection second.
    viewProjection = pass.projection * pass.view;
    // The first camera to draw over an uncleared picture gets a black one beneath it.
    if (pass.clear == CameraClear::SolidColor || !cleared) {
        ClearTo(pass.clear == CameraClear::SolidColor ? pass.clearColor : Color::Black(), true);
        cleared = true;
    } else if (pass.clear == CameraClear::DepthOnly) {
        // The colours drawn so far stay and only their depth goes, so this camera draws over them
        // however near they were. The black is not used.
        ClearTo(Color::Black(), false);
    }
    // Lights past the limit are dropped, so the caller's order decides which ones count. The limit
    // must not exceed the 4 that the shader's arrays hold.
    cameraLights.count = std::min(static_cast<int>(lights.size()), kMaxLights);
    for (int i = 0; i < cameraLights.count; ++i) {
        const LightData& light = lights[static_cast<std::size_t>(i)];
        // The direction is the one the light travels in: the shader negates it before comparing it
        // with the normal. Unit length keeps the intensity from depending on how long the vector
        // was.
        cameraLights.directions[static_cast<std::size_t>(i)] = Normalize(light.direction);
        cameraLights.colors[static_cast<std::size_t>(i)] = Vec3(light.color.r, light.color.g, light.color.b) * light.intensity;
    }
    UseCamera();
}

// Separate from BeginCamera because RestoreFrame needs it as well: a picture's camera leaves its
// own values in these uniforms. It leaves the mesh shader in use.
void GlesRenderBackend::UseCamera() {
    meshShader->Use();
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(uniforms.lightCount, cameraLights.count);
    if (cameraLights.count > 0) {
        // Passing the first component's address for the whole array relies on Vec3 being three
        // floats without gaps.
        glUniform3fv(uniforms.lightDirections, cameraLights.count, &cameraLights.directions[0].x);
        glUniform3fv(uniforms.lightColors, cameraLights.count, &cameraLights.colors[0].x);
    }
}

void GlesRenderBackend::SetBlended(bool blended) {
    if (blended)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    // Blended surfaces are tested against the depth but do not write it, or one would hide another
    // drawn later behind it.
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
}

void GlesRenderBackend::BeginBackdrop() {
    // Kept only where it is the first thing on a cleared screen: the kept picture starts from that clear.
    if (skipping || pictureFrom || camera.clear != CameraClear::SolidColor) return;
    // Asked for rather than taken as 0, as the frame may be drawn into a framebuffer object, as in
    // an offscreen context.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &backdropTarget);
    backdrop.Begin();
    // What the pixels take from outside the draws goes in first, so a moved camera or a changed
    // light makes Holds fail even when the draws are the same. It has to follow Begin, which
    // empties the bytes.
    backdrop.Note(backdropTarget);
    backdrop.Note(viewport);
    backdrop.Note(camera.clearColor);
    backdrop.Note(viewProjection);
    backdrop.Note(cameraLights.count);
    backdrop.Note(cameraLights.directions);
    backdrop.Note(cameraLights.colors);
    // From here DrawMesh gathers instead of drawing, until EndBackdrop or GiveUpBackdrop.
    gatheringBackdrop = true;
}

void GlesRenderBackend::EndBackdrop() {
    // Inside a picture the gathering still belongs to the interrupted frame and must stay open.
    if (!gatheringBackdrop || pictureFrom) return;
    gatheringBackdrop = false;
    const auto target = static_cast<GLuint>(backdropTarget);
    if (!backdrop.Holds()) {
        // On failure the target is still bound and BeginCamera has already cleared it, so the
        // draws can go straight in.
        if (!backdrop.BindTarget(target, static_cast<int>(viewport.x), static_cast<int>(viewport.y))) {
            DrawGathered();
            return;
        }
        // BeginCamera cleared the target, not the cache's framebuffer, which needs the same clear
        // for its copy to look the same.
        ClearTo(camera.clearColor, true);
        DrawGathered();
        backdrop.Keep();
    } else {
        // Kept up to date, or their buffers would be swept while only the picture of them shows.
        for (const BackdropCache::Draw& draw : backdrop.Draws()) meshes.Prepare(*draw.mesh, frame);
    }
    if (backdrop.CopyTo(target)) {
        // Tells EndFrame to leave the cache's framebuffer alone. The copy counts as one draw call.
        keptBackdrop = true;
        ++drawCalls;
    } else {
        // CopyTo has bound the target again before it reports failure, and the gathered draws are
        // still listed, so the frame is drawn in full all the same.
        DrawGathered();
    }
}

// Called when a sprite, trail or particle system arrives while a backdrop is being gathered, as
// the cache holds only meshes. The meshes gathered so far are drawn first and so lie beneath it;
// later ones draw directly, and EndBackdrop finds nothing to do.
void GlesRenderBackend::GiveUpBackdrop() {
    if (!gatheringBackdrop || pictureFrom) return;
    gatheringBackdrop = false;
    DrawGathered();
}

void GlesRenderBackend::DrawGathered() {
    backdropDraws += static_cast<int>(backdrop.Draws().size());
    for (const BackdropCache::Draw& draw : backdrop.Draws()) DrawMeshNow(*draw.mesh, *draw.material, *draw.texture, draw.localToWorld);
}

void GlesRenderBackend::DrawMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld) {
    if (skipping) return;
    // Sprites handed in before this mesh must also be drawn before it, even if the mesh itself
    // turns out to have nothing to draw.
    FlushWorld();
    const bool blended = material.RenderQueue() >= Material::kFirstBlendedQueue;
    // A blended surface of no alpha leaves every pixel as it was (its depth is not written either):
    // the globe's faded-out looks would otherwise be shaded over the whole globe each frame.
    if (mesh.Indices().empty() || (blended && material.color.a <= 0.0f)) return;
    // First, as finding the texture may make a picture, which sets uniforms of its own.
    const GlesTexture& texture = textures.Get(material.texture, TextureLibrary::Current());
    // A picture made meanwhile draws its own meshes straight away.
    if (gatheringBackdrop && !pictureFrom) {
        // Only addresses are gathered, so mesh, material and texture must stay alive and in place
        // until the backdrop is drawn. The versions make changed contents count as a different
        // backdrop.
        backdrop.Add({&mesh, &material, &texture, localToWorld}, mesh.Version(), TextureLibrary::Current().Version(material.texture));
        return;
    }
    DrawMeshNow(mesh, material, texture, localToWorld);
}

// Sets the blending, culling, winding and program it needs on each call, so it can follow a batch
// or a picture. The view and light uniforms are the exception: they come from the last UseCamera.
void GlesRenderBackend::DrawMeshNow(const Mesh& mesh, const Material& material, const GlesTexture& texture, const Mat4& localToWorld) {
    const bool blended = material.RenderQueue() >= Material::kFirstBlendedQueue;
    const GlesMeshCache::GpuMesh& gpu = meshes.Prepare(mesh, frame);
    SetBlended(blended);
    glEnable(GL_CULL_FACE);
    // Triangles wind clockwise seen from the front; a mirroring scale turns that around.
    const glm::mat3 linear(localToWorld);
    // A scale of (-1, 1, 1) has determinant -1 and takes GL_CCW; without the switch the front
    // faces would be culled and the back ones shown.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    // Keeps normals at right angles to their surface under uneven scale: scaled by (2, 1, 1), the
    // normal (1, 1, 0) becomes (0.5, 1, 0), where the plain matrix would give (2, 1, 0). The
    // shader restores the length.
    const glm::mat3 normalMatrix = glm::inverseTranspose(linear);
    meshShader->Use();
    glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, &localToWorld[0][0]);
    glUniformMatrix3fv(uniforms.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    const Color& c = material.color;
    glUniform4f(uniforms.color, c.r, c.g, c.b, c.a);
    glUniform1i(uniforms.lit, material.kind == MaterialKind::Unlit ? 0 : 1);
    texture.Bind(GL_TEXTURE0);
    glBindVertexArray(gpu.vertexArray);
    // The null is an offset of 0 into the index buffer that the vertex array remembers.
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls;
}

void GlesRenderBackend::DrawSprite(const SpriteRenderer& sprite, const Mat4& localToWorld) {
    if (skipping) return;
    GiveUpBackdrop();
    const SpriteAtlas::Source source = atlas.Resolve(sprite.sprite, TextureLibrary::Current());
    // The texture goes in before the quad, so that the quad falls under it; an empty name is drawn
    // from the atlas.
    worldBatch.SetTexture(source.texture);
    WorldQuads::AddSprite(worldBatch, localToWorld, source.region, sprite.color);
}

void GlesRenderBackend::DrawTrail(const TrailRenderer& trail) {
    if (skipping) return;
    GiveUpBackdrop();
    // No name means the atlas, whose white area leaves the trail's own colours as they are.
    worldBatch.SetTexture({});
    // Built for the camera as it is now, one more reason for BeginCamera to flush before it
    // changes.
    worldQuads.AddTrail(worldBatch, trail, camera.position, Time::preciseTime, atlas.White().Center());
}

void GlesRenderBackend::DrawParticles(const ParticleSystem& particles) {
    if (skipping) return;
    GiveUpBackdrop();
    worldBatch.SetTexture({});
    WorldQuads::AddParticles(worldBatch, particles, camera.rotation, atlas.Disc());
}

void GlesRenderBackend::UploadAtlas() {
    // The clear comes before the pieces, which it would otherwise wipe out.
    if (atlas.TakeRestart()) atlasTexture.Clear(atlas.Size(), atlas.Size());
    for (const SpriteAtlas::Piece& piece : atlas.TakePieces()) atlasTexture.UpdateRegion(piece.x, piece.y, piece.pixels);
}

void GlesRenderBackend::FlushWorld() {
    if (worldBatch.Empty()) return;
    // Sprites resolved since the last upload may have added pieces to the atlas, and the draw
    // below samples them.
    UploadAtlas();
    SetBlended(true);
    glDisable(GL_CULL_FACE);  // sprites and ribbons show from both sides
    // Looking up a texture during the draw may ask for a picture, whose sprites would go into the
    // very batch being walked; BeginPicture refuses while this is set.
    flushingWorld = true;
    drawCalls += batchRenderer->Draw(worldBatch, viewProjection, atlasTexture, textures, TextureLibrary::Current());
    flushingWorld = false;
    worldBatch.Clear();
}

void GlesRenderBackend::DrawUi(const UiDrawList& list) {
    if (skipping) return;
    FlushWorld();
    // Before the test for an empty batch, so a UI that draws nothing still leaves a cleared
    // screen.
    ClearOnce();
    uiBatch.Clear();
    ui.Add(list, TextureLibrary::Current(), uiBatch);
    if (uiBatch.Empty()) return;
    UploadAtlas();
    SetBlended(true);
    glDisable(GL_CULL_FACE);
    // The UI is layered by its order in the list, and the depth the world left behind must not
    // hide it.
    glDisable(GL_DEPTH_TEST);
    // Maps pixels with the origin at the bottom left: in an 800 by 600 viewport (0, 0) goes to
    // (-1, -1) and (400, 300) to the centre.
    const Mat4 pixels = glm::ortho(0.0f, viewport.x, 0.0f, viewport.y, -1.0f, 1.0f);
    drawCalls += batchRenderer->Draw(uiBatch, pixels, atlasTexture, textures, TextureLibrary::Current());
    // BeginCamera does not turn the test on itself, so a camera following the UI relies on this.
    glEnable(GL_DEPTH_TEST);
}

void GlesRenderBackend::EndFrame() {
    if (skipping) return;
    FlushWorld();
    ClearOnce();
    // Copied once the frame is complete, as BeginFrame sets the running counts back to 0.
    lastDrawCalls = drawCalls;
    lastBackdropDraws = backdropDraws;
    // Comes after the frame's draws, so meshes used in it carry its number and stay.
    meshes.Sweep(frame);
    // A scene without a backdrop does not hold a screen's worth of pixels for one.
    if (!keptBackdrop) backdrop.Release();
    // Each frame has to earn the framebuffer again through EndBackdrop.
    keptBackdrop = false;
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        Log::Warning("GlesRenderBackend: OpenGL error " + Hex(error) + " during frame " + std::to_string(frame));
}

// Needs width and height set, and leaves the new framebuffer bound, which BeginPicture relies on
// for its clear. On failure the objects made so far remain for ReleaseTarget.
bool GlesRenderBackend::MakeTarget(PictureTarget& target) {
    glGenRenderbuffers(1, &target.color);
    glBindRenderbuffer(GL_RENDERBUFFER, target.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, target.width, target.height);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width, target.height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GlesRenderBackend::ReleaseTarget(PictureTarget& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
    // Back to names of 0, which glDelete calls ignore, so releasing twice does nothing more.
    target = {};
}

GlesRenderBackend::FrameState GlesRenderBackend::SaveFrame() const {
    FrameState state;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &state.framebuffer);
    glGetIntegerv(GL_VIEWPORT, state.viewportBox.data());
    glGetIntegerv(GL_SCISSOR_BOX, state.scissorBox.data());
    state.blend = glIsEnabled(GL_BLEND);
    state.depthTest = glIsEnabled(GL_DEPTH_TEST);
    state.cull = glIsEnabled(GL_CULL_FACE);
    state.scissor = glIsEnabled(GL_SCISSOR_TEST);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &state.depthMask);
    glGetIntegerv(GL_FRONT_FACE, &state.frontFace);
    glGetIntegerv(GL_CURRENT_PROGRAM, &state.program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &state.vertexArray);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &state.activeTexture);
    // The texture binding is asked of the active unit, and unit 0 is the one drawn with here; the
    // unit that was active comes back right after.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &state.texture);
    glActiveTexture(static_cast<GLenum>(state.activeTexture));
    // The backend's own fields are saved with the GL state, since a picture runs through the same
    // BeginCamera and draw calls and overwrites them.
    state.viewport = viewport;
    state.camera = camera;
    state.viewProjection = viewProjection;
    state.lights = cameraLights;
    state.skipping = skipping;
    state.cleared = cleared;
    return state;
}

void GlesRenderBackend::RestoreFrame(const FrameState& state) {
    viewport = state.viewport;
    camera = state.camera;
    viewProjection = state.viewProjection;
    cameraLights = state.lights;
    skipping = state.skipping;
    cleared = state.cleared;
    // Needs the fields restored above, and puts the mesh shader in use, so the saved program must
    // be set after it.
    UseCamera();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(state.framebuffer));
    glViewport(state.viewportBox[0], state.viewportBox[1], state.viewportBox[2], state.viewportBox[3]);
    glScissor(state.scissorBox[0], state.scissorBox[1], state.scissorBox[2], state.scissorBox[3]);
    const auto set = [](GLenum capability, GLboolean on) { on ? glEnable(capability) : glDisable(capability); };
    set(GL_BLEND, state.blend);
    set(GL_DEPTH_TEST, state.depthTest);
    set(GL_CULL_FACE, state.cull);
    set(GL_SCISSOR_TEST, state.scissor);
    glDepthMask(state.depthMask);
    glFrontFace(static_cast<GLenum>(state.frontFace));
    glUseProgram(static_cast<GLuint>(state.program));
    glBindVertexArray(static_cast<GLuint>(state.vertexArray));
    // The saved texture was read from unit 0, so it has to be bound there before the saved unit is
    // made active again.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(state.texture));
    glActiveTexture(static_cast<GLenum>(state.activeTexture));
}

bool GlesRenderBackend::BeginPicture(int width, int height) {
    // The world's batch is the picture's too: while it is being drawn, no picture can gather one.
    if (pictureFrom || flushingWorld) {
        if (!reportedRefusedPicture)
            Log::Warning("GlesRenderBackend: a picture was asked for while one or the world's sprites are drawn, left empty");
        // Warned about once per backend, as the same request may come back every frame.
        reportedRefusedPicture = true;
        return false;
    }
    FlushWorld();  // what the frame gathered so far lands in the frame, not in the picture
    // Saved after the flush, which changes state, and before MakeTarget, which binds another
    // framebuffer. While it holds a value a picture is under way.
    pictureFrom = SaveFrame();
    picture.width = width;
    picture.height = height;
    if (!MakeTarget(picture)) {
        Log::Warning("GlesRenderBackend: no " + std::to_string(width) + "x" + std::to_string(height) +
                     " framebuffer for a picture");
        ReleaseTarget(picture);
        // The exchange empties pictureFrom, so the backend no longer counts as making a picture,
        // and the state it hands over lasts until RestoreFrame returns.
        RestoreFrame(*std::exchange(pictureFrom, std::nullopt));
        return false;
    }
    // A picture may be asked for during a skipped frame and must be drawn all the same;
    // RestoreFrame brings the frame's own value back.
    skipping = false;
    cleared = true;  // by the clear here: the picture's camera must not clear to a solid colour
    viewport = Vec2(static_cast<float>(width), static_cast<float>(height));
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // as frames blend
    // Alpha starts at 0, so whatever nothing covers stays transparent in the picture, unlike in a
    // frame.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

PixelImage GlesRenderBackend::EndPicture() {
    if (!pictureFrom) return {};
    // Sprites still waiting in the batch belong to the picture and have to land before its pixels
    // are read.
    FlushWorld();
    // Reads the framebuffer bound now, at the picture's viewport size, so it must come before the
    // release and the restore.
    PixelImage pixels = ReadPixels();
    ReleaseTarget(picture);
    RestoreFrame(*std::exchange(pictureFrom, std::nullopt));
    return pixels;
}

PixelImage GlesRenderBackend::ReadPixels() const {
    const int width = static_cast<int>(viewport.x), height = static_cast<int>(viewport.y);
    if (width <= 0 || height <= 0) return {};
    PixelImage bottomUp(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
    PixelImage image(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * PixelImage::kChannels;
    // GL hands over the bottom row first while the image starts at the top: of three rows, 0 takes
    // 2, 1 takes 1 and 2 takes 0.
    for (int y = 0; y < height; ++y) std::memcpy(image.Pixel(0, y), bottomUp.Pixel(0, height - 1 - y), rowBytes);
    return image;
}

// Saves what the bound framebuffer holds at the call. A viewport without pixels gives an empty
// image and the error below.
bool GlesRenderBackend::SaveScreenshot(const std::filesystem::path& file, std::string& error) const {
    const PixelImage image = ReadPixels();
    if (image.Empty()) {
        error = "no frame has been drawn yet";
        return false;
    }
    return ImageFile::SavePng(file, image, error);
}

}  // namespace engine
