// MeshBuilder: procedural meshes (UV sphere, box, cylinder, cone, quad, plane), centred on the
// origin, with unit normals and uvs; outline shells of any mesh; and faceted shapes for low-poly
// models (lofts of cross-sections, swept wings), whose faces own their vertices and normals so each
// facet reads flat under a light, with the means to paint faces and to merge parts into one mesh
// (one draw for a whole model). Counts below a shape's minimum and negative sizes are logged and
// corrected, so a bad argument gives a usable mesh instead of a broken one.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

// One cross-section of a loft: an ellipse across X and Y, at a place along Z.
struct LoftSection {
    float z = 0.0f;
    Vec2 halfSize{0.0f};  // across X and Y; zero makes the section a point (a nose, a tail tip)
    float centerY = 0.0f;  // lifts the section, as a tail cone sweeps up
};

// A wing panel from its root chord at the origin (along Z, leading edge at +Z) out along +X.
struct WingShape {
    float span = 1.0f;  // root to tip of one side
    float rootChord = 0.5f;
    float tipChord = 0.25f;
    float sweepDegrees = 0.0f;  // of the leading edge, back from +X
    float thickness = 0.1f;     // of each chord, as a share of it
    float dihedralDegrees = 0.0f;
    bool mirrored = true;  // with the other side along -X
};

// A mesh placed into a merged one, its vertex colours (white when it has none) tinted by `color`.
struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    Mat4 transform{1.0f};
    Color color = Color::White();
};

class MeshBuilder {
public:
    // Rings of latitude and segments of longitude (at least 2 and 3). The uvs map an
    // equirectangular image: u = 0 at longitude -180 rising eastward, v = 0 at the north pole.
    static std::shared_ptr<Mesh> Sphere(int rings, int segments, float radius);
    // The point of a sphere at a latitude and longitude in degrees, in the Sphere mesh's frame:
    // north is +Y, longitude 0 faces -Z (towards a default camera) and east is +X.
    static Vec3 SpherePoint(float latitude, float longitude, float radius);

    static std::shared_ptr<Mesh> Box(Vec3 size);
    // Upright along Y, with both caps.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments);
    // Upright along Y, base cap at -height / 2, apex at +height / 2.
    static std::shared_ptr<Mesh> Cone(float radius, float height, int segments);
    // In the XY plane facing -Z (towards a default camera): sprites and billboards.
    static std::shared_ptr<Mesh> Quad(Vec2 size);
    // In the XZ plane facing +Y: floors and ground.
    static std::shared_ptr<Mesh> Plane(Vec2 size);
    // The same surface turned inside out: triangles wound the other way, normals reversed. Drawn
    // a little larger round the mesh, only its far inside shows, as an outline round the shape.
    static std::shared_ptr<Mesh> InsideOut(const Mesh& mesh);

    // Faceted: a body through `sections` (at least 2, in any order along Z) with `sides` facets
    // round (at least 3), a flat face at its top and bottom when `sides` is even, and flat caps
    // on the end sections that are not points.
    static std::shared_ptr<Mesh> Loft(std::span<const LoftSection> sections, int sides);
    // Faceted: a swept, tapered wing of diamond section, tilted up by its dihedral.
    static std::shared_ptr<Mesh> Wing(const WingShape& shape);
    // Colours each triangle's corners with `paint` of the triangle's centre and normal. Made for
    // faceted meshes, whose faces own their vertices; a shared vertex keeps its last face's colour.
    static void PaintFaces(Mesh& mesh, const std::function<Color(Vec3 center, Vec3 normal)>& paint);
    // The parts merged into one mesh in the parts' common space; a mirroring transform keeps its
    // part's faces facing out.
    static std::shared_ptr<Mesh> Combine(std::span<const MeshPart> parts, std::string name);
};

}  // namespace engine
