// Procedural meshes: lattice counts, valid attributes, winding, the sphere's uv mapping, bounds.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {

struct Shape {
    const char* name;
    std::shared_ptr<Mesh> mesh;
};

std::vector<Shape> AllShapes() {
    return {{"sphere", MeshBuilder::Sphere(6, 10, 2.0f)},      {"box", MeshBuilder::Box({1.0f, 2.0f, 3.0f})},
            {"cylinder", MeshBuilder::Cylinder(1.0f, 2.0f, 7)}, {"cone", MeshBuilder::Cone(1.0f, 2.0f, 7)},
            {"quad", MeshBuilder::Quad({2.0f, 1.0f})},          {"plane", MeshBuilder::Plane({2.0f, 1.0f})}};
}

Vec3 Corner(const Mesh& mesh, std::size_t triangle, int corner) {
    return mesh.Positions()[mesh.Indices()[triangle * 3 + static_cast<std::size_t>(corner)]];
}

Vec3 CornerNormal(const Mesh& mesh, std::size_t triangle, int corner) {
    return mesh.Normals()[mesh.Indices()[triangle * 3 + static_cast<std::size_t>(corner)]];
}

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace

TEST(RenderMesh, SphereHasOneVertexPerSegmentAtEachPoleAndASeamVertexPerRing) {
    const struct {
        int rings, segments;
    } cases[] = {{2, 3}, {8, 16}, {33, 64}};
    for (const auto& c : cases) {
        const auto mesh = MeshBuilder::Sphere(c.rings, c.segments, 1.0f);
        const std::string what = std::to_string(c.rings) + "x" + std::to_string(c.segments);
        EXPECT_EQ(mesh->VertexCount(), static_cast<std::size_t>((c.rings - 1) * (c.segments + 1) + 2 * c.segments)) << what;
        EXPECT_EQ(mesh->TriangleCount(), static_cast<std::size_t>(2 * c.segments * (c.rings - 1))) << what;
    }
}

TEST(RenderMesh, EveryShapeIsValidWithUnitNormalsAndUvsInRange) {
    for (const Shape& shape : AllShapes()) {
        const Mesh& mesh = *shape.mesh;
        ASSERT_TRUE(mesh.IsValid()) << shape.name;
        ASSERT_EQ(mesh.Normals().size(), mesh.VertexCount()) << shape.name;
        ASSERT_EQ(mesh.Uvs().size(), mesh.VertexCount()) << shape.name;
        for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
            EXPECT_NEAR(glm::length(mesh.Normals()[i]), 1.0f, 1e-5f) << shape.name << " vertex " << i;
            const Vec2 uv = mesh.Uvs()[i];
            EXPECT_TRUE(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f) << shape.name << " vertex " << i;
        }
    }
}

TEST(RenderMesh, EveryTriangleHasAreaAndWindsClockwiseTowardsItsNormals) {
    for (const Shape& shape : AllShapes()) {
        const Mesh& mesh = *shape.mesh;
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
            const Vec3 a = Corner(mesh, t, 0);
            const Vec3 face = glm::cross(Corner(mesh, t, 1) - a, Corner(mesh, t, 2) - a);
            const Vec3 normals = CornerNormal(mesh, t, 0) + CornerNormal(mesh, t, 1) + CornerNormal(mesh, t, 2);
            EXPECT_GT(glm::length(face), 1e-6f) << shape.name << " triangle " << t << " is degenerate";
            EXPECT_GT(glm::dot(face, normals), 0.0f) << shape.name << " triangle " << t << " faces inwards";
        }
    }
}

TEST(RenderMesh, AnInsideOutShellKeepsItsPointsAndFacesEveryTriangleInwards) {
    for (const Shape& shape : AllShapes()) {
        const auto shell = MeshBuilder::InsideOut(*shape.mesh);
        ASSERT_TRUE(shell->IsValid()) << shape.name;
        EXPECT_EQ(shell->Positions(), shape.mesh->Positions()) << shape.name;
        for (std::size_t t = 0; t < shell->TriangleCount(); ++t) {
            const Vec3 a = Corner(*shell, t, 0);
            const Vec3 face = glm::cross(Corner(*shell, t, 1) - a, Corner(*shell, t, 2) - a);
            const Vec3 outward = CornerNormal(*shape.mesh, t, 0);  // the source's corner, same index
            EXPECT_LT(glm::dot(face, outward), 0.0f) << shape.name << " triangle " << t;
            EXPECT_LT(glm::dot(CornerNormal(*shell, t, 0), outward), 0.0f) << shape.name << " triangle " << t;
        }
    }
}

TEST(RenderMesh, SphereUvsAreTheLatitudeAndLongitudeOfAnEquirectangularImage) {
    const auto mesh = MeshBuilder::Sphere(12, 24, 2.0f);
    for (std::size_t i = 0; i < mesh->VertexCount(); ++i) {
        const Vec2 uv = mesh->Uvs()[i];
        const Vec3 expected = MeshBuilder::SpherePoint(90.0f - 180.0f * uv.y, -180.0f + 360.0f * uv.x, 2.0f);
        ExpectNear(mesh->Positions()[i], expected, 1e-4f, "vertex " + std::to_string(i));
    }
}

TEST(RenderMesh, SpherePointPutsGreenwichTowardsTheCameraEastRightAndNorthUp) {
    const struct {
        float latitude, longitude;
        Vec3 expected;
    } cases[] = {{0, 0, {0, 0, -3}}, {0, 90, {3, 0, 0}}, {0, -90, {-3, 0, 0}}, {0, 180, {0, 0, 3}},
                 {90, 45, {0, 3, 0}}, {-90, 0, {0, -3, 0}}};
    for (const auto& c : cases)
        ExpectNear(MeshBuilder::SpherePoint(c.latitude, c.longitude, 3.0f), c.expected, 1e-5f,
                   std::to_string(c.latitude) + "," + std::to_string(c.longitude));
}

TEST(RenderMesh, BoundsSpanEachShapeOnItsOwnAxes) {
    const struct {
        std::shared_ptr<Mesh> mesh;
        Vec3 extents;
    } cases[] = {{MeshBuilder::Box({1, 2, 3}), {0.5f, 1, 1.5f}},     {MeshBuilder::Cylinder(1, 4, 16), {1, 2, 1}},
                 {MeshBuilder::Cone(2, 1, 16), {2, 0.5f, 2}},        {MeshBuilder::Sphere(8, 16, 3), {3, 3, 3}},
                 {MeshBuilder::Quad({4, 2}), {2, 1, 0}},             {MeshBuilder::Plane({4, 2}), {2, 0, 1}}};
    for (const auto& c : cases) {
        ExpectNear(c.mesh->GetBounds().center, kZero, 1e-5f, c.mesh->Name());
        ExpectNear(c.mesh->GetBounds().extents, c.extents, 1e-5f, c.mesh->Name());
    }
}

TEST(RenderMesh, BadBuilderArgumentsAreLoggedAndCorrected) {
    Log::SetEchoToStderr(false);
    Log::ClearRecent();
    const auto mesh = MeshBuilder::Sphere(1, 2, -1.0f);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(Log::Contains("MeshBuilder: [Sphere] rings 1 below 2, using 2"));
    EXPECT_TRUE(Log::Contains("MeshBuilder: [Sphere] segments 2 below 3, using 3"));
    EXPECT_TRUE(mesh->IsValid());
    EXPECT_EQ(mesh->VertexCount(), 1u * 4u + 2u * 3u);
    EXPECT_EQ(mesh->GetBounds().extents, kZero);
}

TEST(RenderMesh, AMeshIsValidOnlyWithMatchingArraysAndWholeTrianglesOfItsVertices) {
    const struct {
        const char* what;
        std::size_t normals;
        std::vector<std::uint32_t> indices;
        bool valid;
    } cases[] = {{"one whole triangle", 3, {0, 1, 2}, true},
                 {"no normals at all", 0, {0, 1, 2}, true},
                 {"an index past the last vertex", 3, {0, 1, 3}, false},
                 {"a partial triangle", 3, {0, 1, 2, 0}, false},
                 {"normals for some vertices only", 2, {0, 1, 2}, false}};
    for (const auto& c : cases) {
        Mesh mesh;
        mesh.SetPositions({kZero, kRight, kUp});
        mesh.SetNormals(std::vector<Vec3>(c.normals, kBack));
        mesh.SetIndices(c.indices);
        EXPECT_EQ(mesh.IsValid(), c.valid) << c.what;
    }
}
