// GlesBatchRenderer: the textured, vertex-coloured shader and the stream buffers behind it.
#include "engine/render/gles/GlesBatchRenderer.h"

#include <cstdint>

namespace engine {

namespace {
// Draws batches of textured, coloured triangles that arrive as one vertex array, one index array
// and a list of commands, each covering a range of the indices. Create builds the shader and hands
// it to the private constructor, which records the vertex layout once in a vertex array. Draw
// uploads both arrays and issues an indexed draw per non-empty command, changing texture, row
// scale and scissor in between. The GL context must be current for construction, drawing and
// destruction alike.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform float uRowScale;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = vec2(aUv.x, aUv.y * uRowScale);
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";
}  // namespace

// The constructor uses the shader straight away, so a failed build has to stop here.
std::unique_ptr<GlesBatchRenderer> GlesBatchRenderer::Create() {
    std::unique_ptr<GlesShader> shader = GlesShader::Build("batch", kVertexShader, kFragmentShader);
    if (!shader) return nullptr;
    return std::unique_ptr<GlesBatchRenderer>(new GlesBatchRenderer(std::move(shader)));
}

GlesBatchRenderer::GlesBatchRenderer(std::unique_ptr<GlesShader> program) : shader(std::move(program)) {
    viewProjectionUniform = shader->Uniform("uViewProjection");
    rowScaleUniform = shader->Uniform("uRowScale");
    shader->Use();
    // glUniform1i writes to the program in use, hence Use just before; 0 is the texture unit Draw
    // binds to.
    glUniform1i(shader->Uniform("uTexture"), 0);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The index buffer's binding is part of the vertex array, so Draw gets it back by binding the
    // array alone. The GL_ARRAY_BUFFER binding is not, which is why Draw binds that one itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the colour bytes to 0 to 1: 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
}

GlesBatchRenderer::~GlesBatchRenderer() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

int GlesBatchRenderer::Draw(const QuadBatch& batch, const Mat4& viewProjection, const AtlasTexture& atlas,
                            GlesTextureCache& textures, TextureLibrary& library) {
    if (batch.Empty()) return 0;
    shader->Use();
    glUniformMatrix4fv(viewProjectionUniform, 1, GL_FALSE, &viewProjection[0][0]);
    glBindVertexArray(vertexArray);
    // Fresh storage each time, so the driver need not wait for the last draw that read the old.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(BatchVertex)),
                 batch.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(std::uint32_t)),
                 batch.Indices().data(), GL_STREAM_DRAW);
    int calls = 0;
    // The program keeps the scale of the previous call, so the first command must set it anew: its
    // 1.0 for a named texture differs from this 0. Later commands set it only on a change.
    float rowScale = 0.0f;
    for (const BatchCommand& command : batch.Commands()) {
        if (command.indexCount == 0) continue;
        // An empty name means the atlas. With a rowScale of 4, a v of 0.125 in its regions samples
        // at 0.5; named textures keep their v.
        const bool inAtlas = command.texture.empty();
        (inAtlas ? atlas.texture : textures.Get(command.texture, library)).Bind(GL_TEXTURE0);
        if (const float scale = inAtlas ? atlas.rowScale : 1.0f; scale != rowScale) {
            glUniform1f(rowScaleUniform, scale);
            rowScale = scale;
        }
        if (command.scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(command.scissor->x, command.scissor->y, command.scissor->width, command.scissor->height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // With a buffer bound, the last argument is a byte offset into it: a firstIndex of 6 gives
        // 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(command.firstIndex) * sizeof(std::uint32_t)));
        ++calls;
    }
    // Left on, the last command's scissor would also clip the clears and draws that follow.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return calls;
}

}  // namespace engine
