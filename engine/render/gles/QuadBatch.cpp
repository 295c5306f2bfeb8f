// QuadBatch: command merging and the index patterns of quads, fans and strips.
#include "engine/render/gles/QuadBatch.h"

#include <cmath>

namespace engine {

namespace {
// Clamping before the shift keeps the rounded value within 0 to 255, so one channel cannot spill
// into the bits of the next; 0.5 becomes 128.
std::uint32_t Channel(float value, int shift) {
    return static_cast<std::uint32_t>(std::lround(Clamp01(value) * 255.0f)) << shift;
}
}  // namespace

std::uint32_t QuadBatch::PackColor(const Color& color) {
    return Channel(color.r, 0) | Channel(color.g, 8) | Channel(color.b, 16) | Channel(color.a, 24);
}

void QuadBatch::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    texture.clear();
    scissor.reset();
}

void QuadBatch::SetTexture(std::string_view name) { texture = name; }

void QuadBatch::SetScissor(const std::optional<ScissorRect>& rect) { scissor = rect; }

BatchCommand& QuadBatch::Current() {
    // Only the last command is compared, so drawing order survives: textures A, B, A give three
    // commands. Testing here rather than in the setters means a state set and changed back without
    // geometry costs nothing. Call this before appending indices, as a new command starts at the
    // current index count.
    if (commands.empty() || commands.back().texture != texture || commands.back().scissor != scissor)
        commands.push_back({texture, scissor, static_cast<std::uint32_t>(indices.size()), 0});
    return commands.back();
}

void QuadBatch::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    const BatchVertex corners[] = {a, b, c, d};
    AddFan(corners);
}

void QuadBatch::AddFan(std::span<const BatchVertex> corners) {
    if (corners.size() < 3) return;
    BatchCommand& command = Current();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Four corners placed at vertex 10 give the triangles 10, 11, 12 and 10, 12, 13: always two
    // fewer than there are corners.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
    command.indexCount += static_cast<std::uint32_t>(corners.size() - 2) * 3;
}

void QuadBatch::AddStrip(std::span<const BatchVertex> pairs) {
    if (pairs.size() < 4) return;
    BatchCommand& command = Current();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), pairs.begin(), pairs.end());
    // The division drops an odd point at the end: six or seven points both give two segments.
    const auto segments = static_cast<std::uint32_t>(pairs.size() / 2 - 1);
    for (std::uint32_t s = 0; s < segments; ++s) {
        const std::uint32_t l0 = first + s * 2, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        indices.insert(indices.end(), {l0, r0, r1, l0, r1, l1});
    }
    command.indexCount += segments * 6;
}

}  // namespace engine
