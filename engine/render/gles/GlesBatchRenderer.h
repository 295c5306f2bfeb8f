// GlesBatchRenderer: draws a QuadBatch: one upload into a stream vertex and index buffer, then one
// draw call per command with its texture and scissor. Blending and depth state are the caller's.
#pragma once

#include <memory>

#include <GLES3/gl3.h>

#include "engine/math/Math.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/gles/GlesShader.h"
#include "engine/render/gles/GlesTexture.h"
#include "engine/render/gles/GlesTextureCache.h"
#include "engine/render/gles/QuadBatch.h"

namespace engine {

class GlesBatchRenderer {
public:
    // The sprite atlas's texture, which stores only its top rows: v of its regions is multiplied
    // by rowScale.
    struct AtlasTexture {
        const GlesTexture& texture;
        float rowScale = 1.0f;
    };

    // Null, logged, when the shader does not build.
    static std::unique_ptr<GlesBatchRenderer> Create();
    ~GlesBatchRenderer();
    GlesBatchRenderer(const GlesBatchRenderer&) = delete;
    GlesBatchRenderer& operator=(const GlesBatchRenderer&) = delete;

    // The number of draw calls it took.
    int Draw(const QuadBatch& batch, const Mat4& viewProjection, const AtlasTexture& atlas, GlesTextureCache& textures,
             TextureLibrary& library);

private:
    explicit GlesBatchRenderer(std::unique_ptr<GlesShader> program);

    std::unique_ptr<GlesShader> shader;
    GLint viewProjectionUniform = -1;
    GLint rowScaleUniform = -1;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

}  // namespace engine
