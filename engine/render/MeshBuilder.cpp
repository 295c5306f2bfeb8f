// MeshBuilder: every smooth shape is made of lattices (rows of vertices joined into bands), flat
// faces and discs, added to one accumulator, so the winding rule lives in three places only. The
// faceted shapes are convex polygons, each turned to face away from a point inside its part, so
// they need no winding rule of their own.
//
// [SECTION] accumulator and checks
// [SECTION] smooth shapes
// [SECTION] faceted shapes
// [SECTION] painting and merging
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// --- [SECTION] accumulator and checks -----------------------------------------------------------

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
    void Reserve(std::size_t vertices, std::size_t triangles) {
        positions.reserve(vertices);
        normals.reserve(vertices);
        uvs.reserve(vertices);
        indices.reserve(triangles * 3);
    }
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

// The unit direction at a latitude (given by its cosine and sine) on a longitude's radial.
Vec3 OnSphere(Vec3 radial, float cosLatitude, float sinLatitude) {
    return radial * cosLatitude + Vec3(0.0f, sinLatitude, 0.0f);
}

}  // namespace

// --- [SECTION] smooth shapes --------------------------------------------------------------------

Vec3 MeshBuilder::SpherePoint(float latitude, float longitude, float radius) {
    const float lat = latitude * kDeg2Rad;
    return OnSphere(Radial(longitude), std::cos(lat), std::sin(lat)) * radius;
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(int rings, int segments, float radius) {
    rings = CheckedCount("Sphere", "rings", rings, 2);
    segments = CheckedCount("Sphere", "segments", segments, 3);
    radius = CheckedLength("Sphere", "radius", radius);
    // The rows between the poles share their columns' radials, and each row its latitude's sine
    // and cosine: a sphere of the globe's size takes a hundred sines instead of ten thousand.
    std::vector<Vec3> radials;
    radials.reserve(static_cast<std::size_t>(segments) + 1);
    for (int col = 0; col <= segments; ++col) radials.push_back(Radial(Longitude(static_cast<float>(col), segments)));
    MeshData data;
    const auto columns = static_cast<std::size_t>(segments);
    data.Reserve((static_cast<std::size_t>(rings) - 1) * (columns + 1) + 2 * columns,
                 2 * columns * (static_cast<std::size_t>(rings) - 1));
    for (int row = 0; row <= rings; ++row) {
        const float v = static_cast<float>(row) / static_cast<float>(rings);
        const float lat = (90.0f - 180.0f * v) * kDeg2Rad;
        const float cosLatitude = std::cos(lat);
        const float sinLatitude = std::sin(lat);
        // One pole vertex per segment, at the segment's middle, so each pole triangle has its own uv.
        const bool pole = row == 0 || row == rings;
        const float shift = pole ? 0.5f : 0.0f;
        for (int col = 0; col < segments + (pole ? 0 : 1); ++col) {
            const float u = (static_cast<float>(col) + shift) / static_cast<float>(segments);
            const Vec3 radial = pole ? Radial(Longitude(static_cast<float>(col) + shift, segments))
                                     : radials[static_cast<std::size_t>(col)];
            const Vec3 normal = OnSphere(radial, cosLatitude, sinLatitude);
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

// --- [SECTION] faceted shapes ------------------------------------------------------------------

namespace {

bool SamePoint(Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-7f; }

// Twice the polygon's area along its normal, by Newell's sum: right for any planar polygon and
// a fair average for a slightly bent one.
Vec3 PolygonNormal(const std::vector<Vec3>& corners) {
    Vec3 sum(0.0f);
    for (std::size_t i = 0; i < corners.size(); ++i) sum += glm::cross(corners[i], corners[(i + 1) % corners.size()]);
    return sum;
}

Vec3 Centroid(const std::vector<Vec3>& points) {
    Vec3 sum(0.0f);
    for (const Vec3& p : points) sum += p;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

// How far the polygon's corners stray from the plane through its centroid, along `normal`.
float Bend(const std::vector<Vec3>& corners, Vec3 normal) {
    const Vec3 center = Centroid(corners);
    float bend = 0.0f;
    for (const Vec3& corner : corners) bend = std::max(bend, std::abs(glm::dot(corner - center, normal)));
    return bend;
}

// A convex polygon as one flat face facing away from `inside`; a bent one (a band between sections
// of different shapes) as a fan of triangles, each flat on its own. Repeated corners (where a loft
// meets a point) are dropped; what is left of fewer than three adds nothing.
void AddFlatFace(MeshData& data, std::vector<Vec3> corners, Vec3 inside) {
    corners.erase(std::unique(corners.begin(), corners.end(), SamePoint), corners.end());
    if (corners.size() > 1 && SamePoint(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() < 3) return;
    Vec3 normal = PolygonNormal(corners);
    if (glm::length(normal) < 1e-12f) return;
    if (corners.size() > 3 && Bend(corners, glm::normalize(normal)) > 1e-4f * glm::length(corners[0] - corners[2])) {
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) AddFlatFace(data, {corners[0], corners[i], corners[i + 1]}, inside);
        return;
    }
    if (glm::dot(normal, Centroid(corners) - inside) < 0.0f) {
        std::reverse(corners.begin(), corners.end());
        normal = -normal;
    }
    normal = glm::normalize(normal);
    const std::uint32_t first = data.NextIndex();
    for (const Vec3& corner : corners) data.AddVertex(corner, normal, {0.0f, 0.0f});
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) data.AddTriangle(first, first + i, first + i + 1);
}

// Joins two outlines of equal length, corner to corner, into the faces of a band round `inside`.
void AddBand(MeshData& data, const std::vector<Vec3>& from, const std::vector<Vec3>& to, Vec3 inside) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        AddFlatFace(data, {from[i], from[next], to[next], to[i]}, inside);
    }
}

// The uvs of a faceted mesh map its top view onto the unit square, so that every vertex has one.
void ProjectUvs(MeshData& data) {
    if (data.positions.empty()) return;
    Vec3 low = data.positions.front(), high = low;
    for (const Vec3& p : data.positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const Vec3 size = glm::max(high - low, Vec3(1e-6f));
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        const Vec3 p = data.positions[i];
        data.uvs[i] = {(p.x - low.x) / size.x, (high.z - p.z) / size.z};
    }
}

// The outline of a loft section, from the top round by the right; half a facet off the top, so
// that an even count has a flat face there and at the bottom.
std::vector<Vec3> SectionOutline(const LoftSection& section, int sides) {
    std::vector<Vec3> outline;
    for (int k = 0; k < sides; ++k) {
        const float angle = 2.0f * kPi * (static_cast<float>(k) + 0.5f) / static_cast<float>(sides);
        outline.emplace_back(section.halfSize.x * std::sin(angle), section.centerY + section.halfSize.y * std::cos(angle),
                             section.z);
    }
    return outline;
}

Vec3 SectionCenter(const LoftSection& section) { return {0.0f, section.centerY, section.z}; }

bool IsPoint(const LoftSection& section) { return section.halfSize.x == 0.0f || section.halfSize.y == 0.0f; }

// The corners of a diamond section of `chord` whose leading edge is at `leadingEdge`: leading edge,
// top, trailing edge, bottom, the thickest point a third of the way back.
std::vector<Vec3> DiamondSection(Vec3 leadingEdge, float chord, float thickness) {
    const float half = 0.5f * thickness * chord;
    const Vec3 thickest = leadingEdge - Vec3(0.0f, 0.0f, chord / 3.0f);
    return {leadingEdge, thickest + Vec3(0.0f, half, 0.0f), leadingEdge - Vec3(0.0f, 0.0f, chord),
            thickest - Vec3(0.0f, half, 0.0f)};
}

std::vector<Vec3> MirroredX(std::vector<Vec3> points) {
    for (Vec3& p : points) p.x = -p.x;
    return points;
}

// One side of a wing: its four faces, its tip and, when it has no other side, its root.
void AddWingSide(MeshData& data, const std::vector<Vec3>& root, const std::vector<Vec3>& tip, bool rootShows) {
    std::vector<Vec3> all = root;
    all.insert(all.end(), tip.begin(), tip.end());
    const Vec3 inside = Centroid(all);
    AddBand(data, root, tip, inside);
    AddFlatFace(data, tip, inside);
    if (rootShows) AddFlatFace(data, root, inside);
}

}  // namespace


std::shared_ptr<Mesh> MeshBuilder::Loft(std::span<const LoftSection> sections, int sides) {
    sides = CheckedCount("Loft", "sides", sides, 3);
    MeshData data;
    if (sections.size() < 2) {
        Log::Warning("MeshBuilder: [Loft] " + std::to_string(sections.size()) + " sections below 2, nothing built");
        return data.Build("Loft");
    }
    std::vector<LoftSection> rings(sections.begin(), sections.end());
    for (LoftSection& ring : rings)
        ring.halfSize = {CheckedLength("Loft", "half width", ring.halfSize.x), CheckedLength("Loft", "half height", ring.halfSize.y)};
    std::stable_sort(rings.begin(), rings.end(), [](const LoftSection& a, const LoftSection& b) { return a.z < b.z; });
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        const Vec3 inside = (SectionCenter(rings[i]) + SectionCenter(rings[i + 1])) * 0.5f;
        AddBand(data, SectionOutline(rings[i], sides), SectionOutline(rings[i + 1], sides), inside);
    }
    const Vec3 middle = (SectionCenter(rings.front()) + SectionCenter(rings.back())) * 0.5f;
    for (const LoftSection* end : {&rings.front(), &rings.back()})
        if (!IsPoint(*end)) AddFlatFace(data, SectionOutline(*end, sides), middle);
    ProjectUvs(data);
    return data.Build("Loft");
}

std::shared_ptr<Mesh> MeshBuilder::Wing(const WingShape& shape) {
    const float span = CheckedLength("Wing", "span", shape.span);
    const float rootChord = CheckedLength("Wing", "root chord", shape.rootChord);
    const float tipChord = CheckedLength("Wing", "tip chord", shape.tipChord);
    const float thickness = CheckedLength("Wing", "thickness", shape.thickness);
    const float dihedral = shape.dihedralDegrees * kDeg2Rad;
    const float sweep = std::clamp(shape.sweepDegrees, -80.0f, 80.0f) * kDeg2Rad;
    const Vec3 rootEdge{0.0f, 0.0f, 0.5f * rootChord};
    const Vec3 tipEdge = rootEdge + Vec3(span * std::cos(dihedral), span * std::sin(dihedral), -span * std::tan(sweep));
    const std::vector<Vec3> root = DiamondSection(rootEdge, rootChord, thickness);
    const std::vector<Vec3> tip = DiamondSection(tipEdge, tipChord, thickness);
    MeshData data;
    AddWingSide(data, root, tip, !shape.mirrored);
    if (shape.mirrored) AddWingSide(data, MirroredX(root), MirroredX(tip), false);
    ProjectUvs(data);
    return data.Build("Wing");
}

// --- [SECTION] painting and merging ---------------------------------------------------------------

void MeshBuilder::PaintFaces(Mesh& mesh, const std::function<Color(Vec3 center, Vec3 normal)>& paint) {
    if (!mesh.IsValid()) {
        Log::Warning("MeshBuilder: [" + mesh.Name() + "] is not a valid mesh, left unpainted");
        return;
    }
    const auto& positions = mesh.Positions();
    const auto& indices = mesh.Indices();
    std::vector<Color> colors = mesh.Colors();
    colors.resize(positions.size(), Color::White());
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
        const Color color = paint((a + b + c) / 3.0f, Normalize(glm::cross(b - a, c - a)));
        for (std::size_t corner = 0; corner < 3; ++corner) colors[indices[t + corner]] = color;
    }
    mesh.SetColors(std::move(colors));
}

std::shared_ptr<Mesh> MeshBuilder::Combine(std::span<const MeshPart> parts, std::string name) {
    MeshData data;
    std::vector<Color> colors;
    for (const MeshPart& part : parts) {
        if (!part.mesh || !part.mesh->IsValid()) {
            Log::Warning("MeshBuilder: [" + name + "] a part that is not a valid mesh is left out");
            continue;
        }
        const Mesh& mesh = *part.mesh;
        const glm::mat3 linear(part.transform);
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        const std::uint32_t first = data.NextIndex();
        for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
            const Vec3 normal = i < mesh.Normals().size() ? Normalize(normalMatrix * mesh.Normals()[i]) : kZero;
            const Vec2 uv = i < mesh.Uvs().size() ? mesh.Uvs()[i] : Vec2(0.0f);
            data.AddVertex(Vec3(part.transform * Vec4(mesh.Positions()[i], 1.0f)), normal, uv);
            const Color own = i < mesh.Colors().size() ? mesh.Colors()[i] : Color::White();
            colors.emplace_back(own.r * part.color.r, own.g * part.color.g, own.b * part.color.b, own.a * part.color.a);
        }
        const bool mirrors = glm::determinant(linear) < 0.0f;
        const auto& indices = mesh.Indices();
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const std::uint32_t a = first + indices[t], b = first + indices[t + 1], c = first + indices[t + 2];
            if (mirrors) data.AddTriangle(a, c, b);
            else data.AddTriangle(a, b, c);
        }
    }
    std::shared_ptr<Mesh> merged = data.Build(std::move(name));
    merged->SetColors(std::move(colors));
    return merged;
}

}  // namespace engine
