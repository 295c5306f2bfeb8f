// Mesh: vertex data and triangles that mesh renderers draw and share (through shared_ptr).
// Conventions: triangles wind clockwise seen from their front, as in the engine's left-handed
// world, so cross(b - a, c - a) points out of the front face; uv (0, 0) is the image's top-left
// corner, since image rows load top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    const std::vector<Vec3>& Positions() const { return positions; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const std::vector<Vec2>& Uvs() const { return uvs; }
    const std::vector<Color>& Colors() const { return colors; }  // empty: white
    const std::vector<std::uint32_t>& Indices() const { return indices; }

    // Each setter bumps Version(); positions also recompute the bounds.
    void SetPositions(std::vector<Vec3> values);
    void SetNormals(std::vector<Vec3> values);
    void SetUvs(std::vector<Vec2> values);
    void SetColors(std::vector<Color> values);
    void SetIndices(std::vector<std::uint32_t> values);

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    const Bounds& GetBounds() const { return bounds; }
    // Changes with every edit, to a number no mesh has had before, so a copy on the GPU knows
    // when to upload again.
    std::uint64_t Version() const { return version; }

    // Every attribute array is empty or one entry per position, and the indices form whole
    // triangles of existing vertices. Renderers skip a mesh that is not. Checked once per
    // version, since renderers ask every frame.
    bool IsValid() const;

private:
    void RecalculateBounds();
    bool CheckValid() const;

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    std::uint64_t version = 0;
    mutable std::uint64_t checkedVersion = ~std::uint64_t{0};
    mutable bool valid = false;
};

}  // namespace engine
