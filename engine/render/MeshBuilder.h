// MeshBuilder: procedural meshes (UV sphere, box, cylinder, cone, quad, plane), centred on the
// origin, with unit normals and uvs, and outline shells of any mesh. Counts below a shape's minimum
// and negative sizes are logged and corrected, so a bad argument gives a usable mesh instead of a
// broken one.
#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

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
};

}  // namespace engine
