// MeshBuilder: every shape is made of lattices (rows of vertices joined into bands), flat faces
// and discs, added to one accumulator, so the winding rule lives in three places only.
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(positions.size()); }
    // Clockwise seen from the front.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    std::shared_ptr<Mesh> Build(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetPositions(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUvs(std::move(uvs));
        mesh->SetIndices(std::move(indices));
        return mesh;
    }
};

int CheckedCount(const char* shape, const char* what, int value, int minimum) {
    if (value >= minimum) return value;
    Log::Warning(std::string("MeshBuilder: [") + shape + "] " + what + " " + std::to_string(value) + " below " +
                 std::to_string(minimum) + ", using " + std::to_string(minimum));
    return minimum;
}

float CheckedLength(const char* shape, const char* what, float value) {
    if (value >= 0.0f) return value;
    Log::Warning(std::string("MeshBuilder: [") + shape + "] " + what + " " + std::to_string(value) +
                 " is not a size, using 0");
    return 0.0f;
}

Vec3 CheckedSize(const char* shape, Vec3 size) {
    return {CheckedLength(shape, "width", size.x), CheckedLength(shape, "height", size.y),
            CheckedLength(shape, "depth", size.z)};
}

// Joins rows of vertices added row by row from `first`, top to bottom, each running eastward as
// seen from the front. A full row has columns + 1 vertices (the seam is doubled for the uvs); a
// collapsed row (a pole or an apex) has one vertex per column and meets its neighbour in triangles.
void AddBands(MeshData& data, std::uint32_t first, int rows, int columns, bool firstRowCollapsed,
              bool lastRowCollapsed) {
    const auto cols = static_cast<std::uint32_t>(columns);
    std::uint32_t top = first;
    for (int row = 0; row + 1 < rows; ++row) {
        const bool topCollapsed = row == 0 && firstRowCollapsed;
        const bool bottomCollapsed = row + 2 == rows && lastRowCollapsed;
        const std::uint32_t bottom = top + (topCollapsed ? cols : cols + 1);
        for (std::uint32_t col = 0; col < cols && !(topCollapsed && bottomCollapsed); ++col) {
            const std::uint32_t a = top + col;
            const std::uint32_t b = a + 1;
            const std::uint32_t d = bottom + col;
            const std::uint32_t c = d + 1;
            if (!topCollapsed) data.AddTriangle(a, b, bottomCollapsed ? d : c);
            if (!bottomCollapsed) data.AddTriangle(a, c, d);
        }
        top = bottom;
    }
}

// A rectangle facing `normal`, with `up` pointing to its top edge as seen from the front.
void AddFace(MeshData& data, Vec3 center, Vec3 normal, Vec3 up, Vec2 halfSize) {
    const Vec3 right = glm::cross(up, -normal);  // left-handed: right = up x forward
    const Vec3 across = right * halfSize.x;
    const Vec3 rise = up * halfSize.y;
    const std::uint32_t a = data.AddVertex(center - across + rise, normal, {0.0f, 0.0f});
    const std::uint32_t b = data.AddVertex(center + across + rise, normal, {1.0f, 0.0f});
    const std::uint32_t c = data.AddVertex(center + across - rise, normal, {1.0f, 1.0f});
    const std::uint32_t d = data.AddVertex(center - across - rise, normal, {0.0f, 1.0f});
    data.AddTriangle(a, b, c);
    data.AddTriangle(a, c, d);
}

// Longitude in degrees of column `col` of `segments`, from -180 eastward.
float Longitude(float col, int segments) { return -180.0f + 360.0f * col / static_cast<float>(segments); }

// Unit direction in the XZ plane at a longitude (0 faces -Z, 90 faces +X).
Vec3 Radial(float longitude) {
    const float rad = longitude * kDeg2Rad;
    return {std::sin(rad), 0.0f, -std::cos(rad)};
}

// A flat disc at height y, facing up or down.
void AddDisc(MeshData& data, float y, float radius, int segments, bool facesUp) {
    const Vec3 normal = facesUp ? kUp : kDown;
    const std::uint32_t center = data.AddVertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    const std::uint32_t first = data.NextIndex();
    for (int i = 0; i < segments; ++i) {
        const Vec3 dir = Radial(Longitude(static_cast<float>(i), segments));
        data.AddVertex(dir * radius + Vec3(0.0f, y, 0.0f), normal, {0.5f + 0.5f * dir.x, 0.5f - 0.5f * dir.z});
    }
    const auto count = static_cast<std::uint32_t>(segments);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t here = first + i;
        const std::uint32_t next = first + (i + 1) % count;
        // Seen from above the ring runs counter-clockwise, so the up face takes it backwards.
        if (facesUp)
            data.AddTriangle(center, next, here);
        else
            data.AddTriangle(center, here, next);
    }
}

// A cone cut off at the top (radius 0 there gives a cone, equal radii a cylinder), with caps on
// the ends that have a radius.
std::shared_ptr<Mesh> Frustum(const char* shape, float bottomRadius, float topRadius, float height, int segments) {
    MeshData data;
    const float half = height * 0.5f;
    const float slope = bottomRadius - topRadius;
    const std::uint32_t first = data.NextIndex();
    const struct {
        float y, radius, v;
    } rings[] = {{half, topRadius, 0.0f}, {-half, bottomRadius, 1.0f}};
    for (const auto& ring : rings) {
        // An apex gets one vertex per segment, at the segment's middle, so each face has its own uv.
        const bool apex = ring.radius == 0.0f;
        const float shift = apex ? 0.5f : 0.0f;
        for (int col = 0; col < segments + (apex ? 0 : 1); ++col) {
            const float u = (static_cast<float>(col) + shift) / static_cast<float>(segments);
            const Vec3 dir = Radial(Longitude(static_cast<float>(col) + shift, segments));
            const Vec3 normal = Normalize(dir * height + Vec3(0.0f, slope, 0.0f));
            data.AddVertex(dir * ring.radius + Vec3(0.0f, ring.y, 0.0f), normal, {u, ring.v});
        }
    }
    AddBands(data, first, 2, segments, topRadius == 0.0f, bottomRadius == 0.0f);
    if (topRadius > 0.0f) AddDisc(data, half, topRadius, segments, true);
    if (bottomRadius > 0.0f) AddDisc(data, -half, bottomRadius, segments, false);
    return data.Build(shape);
}

}  // namespace

Vec3 MeshBuilder::SpherePoint(float latitude, float longitude, float radius) {
    const float lat = latitude * kDeg2Rad;
    return (Radial(longitude) * std::cos(lat) + Vec3(0.0f, std::sin(lat), 0.0f)) * radius;
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(int rings, int segments, float radius) {
    rings = CheckedCount("Sphere", "rings", rings, 2);
    segments = CheckedCount("Sphere", "segments", segments, 3);
    radius = CheckedLength("Sphere", "radius", radius);
    MeshData data;
    for (int row = 0; row <= rings; ++row) {
        const float v = static_cast<float>(row) / static_cast<float>(rings);
        const float latitude = 90.0f - 180.0f * v;
        // One pole vertex per segment, at the segment's middle, so each pole triangle has its own uv.
        const bool pole = row == 0 || row == rings;
        const float shift = pole ? 0.5f : 0.0f;
        for (int col = 0; col < segments + (pole ? 0 : 1); ++col) {
            const float u = (static_cast<float>(col) + shift) / static_cast<float>(segments);
            const Vec3 normal = SpherePoint(latitude, Longitude(static_cast<float>(col) + shift, segments), 1.0f);
            data.AddVertex(normal * radius, normal, {u, v});
        }
    }
    AddBands(data, 0, rings + 1, segments, true, true);
    return data.Build("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Box(Vec3 size) {
    const Vec3 half = CheckedSize("Box", size) * 0.5f;
    MeshData data;
    const struct {
        Vec3 normal, up;
    } faces[] = {{kBack, kUp}, {kForward, kUp}, {kLeft, kUp}, {kRight, kUp}, {kUp, kForward}, {kDown, kBack}};
    for (const auto& face : faces) {
        const Vec3 right = glm::abs(glm::cross(face.up, -face.normal));
        const Vec2 halfSize{glm::dot(right, half), glm::dot(glm::abs(face.up), half)};
        AddFace(data, face.normal * half, face.normal, face.up, halfSize);
    }
    return data.Build("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    radius = CheckedLength("Cylinder", "radius", radius);
    height = CheckedLength("Cylinder", "height", height);
    return Frustum("Cylinder", radius, radius, height, CheckedCount("Cylinder", "segments", segments, 3));
}

std::shared_ptr<Mesh> MeshBuilder::Cone(float radius, float height, int segments) {
    radius = CheckedLength("Cone", "radius", radius);
    height = CheckedLength("Cone", "height", height);
    return Frustum("Cone", radius, 0.0f, height, CheckedCount("Cone", "segments", segments, 3));
}

std::shared_ptr<Mesh> MeshBuilder::Quad(Vec2 size) {
    const Vec3 checked = CheckedSize("Quad", {size.x, size.y, 0.0f});
    MeshData data;
    AddFace(data, kZero, kBack, kUp, Vec2(checked.x, checked.y) * 0.5f);
    return data.Build("Quad");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(Vec2 size) {
    const Vec3 checked = CheckedSize("Plane", {size.x, 0.0f, size.y});
    MeshData data;
    AddFace(data, kZero, kUp, kForward, Vec2(checked.x, checked.z) * 0.5f);
    return data.Build("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::InsideOut(const Mesh& mesh) {
    std::vector<Vec3> normals = mesh.Normals();
    for (Vec3& normal : normals) normal = -normal;
    std::vector<std::uint32_t> indices = mesh.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    auto shell = std::make_shared<Mesh>(mesh.Name() + "-inside-out");
    shell->SetPositions(mesh.Positions());
    shell->SetNormals(std::move(normals));
    shell->SetUvs(mesh.Uvs());
    shell->SetColors(mesh.Colors());
    shell->SetIndices(std::move(indices));
    return shell;
}

}  // namespace engine
