// QuadBatch: coloured, textured geometry gathered on the CPU for one upload, cut into as few draw
// commands as the texture and scissor changes allow. The UI and the world's sprites, trails and
// particles all draw through it, so a frame costs a handful of draw calls.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/math/Math.h"
#include "engine/render/ScissorRect.h"

namespace engine {

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    std::uint32_t color;  // RGBA8, red in the lowest byte
};

struct BatchCommand {
    std::string texture;  // empty: the sprite atlas
    std::optional<ScissorRect> scissor;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class QuadBatch {
public:
    static std::uint32_t PackColor(const Color& color);

    void Clear();
    bool Empty() const { return indices.empty(); }

    // The state of the geometry added next; a change starts a new command.
    void SetTexture(std::string_view name);
    void SetScissor(const std::optional<ScissorRect>& rect);

    // Four corners in order around the quad.
    void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
    // A convex polygon, fanned from its first corner.
    void AddFan(std::span<const BatchVertex> corners);
    // A strip of quads between pairs of points: (left0, right0), (left1, right1), ...
    void AddStrip(std::span<const BatchVertex> pairs);

    const std::vector<BatchVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<BatchCommand>& Commands() const { return commands; }

private:
    // The command that the next indices extend, started anew when the state differs from its own.
    BatchCommand& Current();

    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BatchCommand> commands;
    std::string texture;
    std::optional<ScissorRect> scissor;
};

}  // namespace engine
