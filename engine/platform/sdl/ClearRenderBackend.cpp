// ClearRenderBackend: a viewport and a clear per frame and per clearing camera.
#include "engine/platform/sdl/ClearRenderBackend.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {
void Clear(const Color& color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
}  // namespace

void ClearRenderBackend::BeginFrame(Vec2 screenSize) {
    NullRenderBackend::BeginFrame(screenSize);
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    Clear(kNoCameraColor);
}

void ClearRenderBackend::BeginCamera(const CameraPass& pass, std::span<const LightData> lights) {
    NullRenderBackend::BeginCamera(pass, lights);
    if (pass.clear == CameraClear::SolidColor) Clear(pass.clearColor);
}

}  // namespace engine
