// Procedural meshes: lattice counts, valid attributes, winding, the sphere's uv mapping, bounds;
// faceted shapes closed and flat, painted by face and merged into one mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

// A mesh with the name that failure messages print, since the tests loop over many shapes.
struct Shape {
    const char* name;
    std::shared_ptr<Mesh> mesh;
};

// A nose to a point, a swept-up tail cone and a flat-capped middle, with an odd count of sides.
const LoftSection kBody[] = {{-2.0f, {0.1f, 0.1f}, 0.4f}, {-1.0f, {0.5f, 0.6f}}, {1.0f, {0.5f, 0.5f}}, {2.0f, {0.0f, 0.0f}}};
// In order: the span of one side, the chord at the root and at the tip, the sweep in degrees, the
// thickness as a share of the chord, the dihedral in degrees, and whether the other side is
// mirrored.
const WingShape kSweptWing{2.0f, 1.0f, 0.4f, 25.0f, 0.12f, 5.0f, true};
const WingShape kFin{0.8f, 0.6f, 0.3f, 35.0f, 0.1f, 0.0f, false};

// A body with a wing on it and that wing mirrored by a negative scale.
std::shared_ptr<Mesh> Merged() {
    const auto wing = MeshBuilder::Wing(kFin);
    // Both wing parts share one mesh, so the transforms must go into the merged copy and leave the
    // source alone. A scale of -1 in x reverses the winding, so the winding test passes for this
    // shape only if merging turns those triangles back.
    const MeshPart parts[] = {{MeshBuilder::Loft(kBody, 7)},
                              {wing, glm::translate(Mat4(1.0f), Vec3(0.4f, 0.0f, 0.0f))},
                              {wing, glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, 1.0f)), Color(1.0f, 0.0f, 0.0f)}};
    return MeshBuilder::Combine(parts, "merged");
}

// Each call builds new meshes, so a test may change what it gets without affecting another.
std::vector<Shape> AllShapes() {
    return {{"sphere", MeshBuilder::Sphere(6, 10, 2.0f)},      {"box", MeshBuilder::Box({1.0f, 2.0f, 3.0f})},
            {"cylinder", MeshBuilder::Cylinder(1.0f, 2.0f, 7)}, {"cone", MeshBuilder::Cone(1.0f, 2.0f, 7)},
            {"quad", MeshBuilder::Quad({2.0f, 1.0f})},          {"plane", MeshBuilder::Plane({2.0f, 1.0f})},
            {"loft", MeshBuilder::Loft(kBody, 7)},              {"wing", MeshBuilder::Wing(kSweptWing)},
            {"fin", MeshBuilder::Wing(kFin)},                   {"merged", Merged()}};
}

// Shapes a player never sees into: every edge is met by one face on each side.
std::vector<Shape> ClosedFacetedShapes() {
    // Odd and even side counts are both here, and the capped loft ends in a full section at both
    // ends, so each end needs a cap to close it.
    return {{"loft", MeshBuilder::Loft(kBody, 7)},
            {"even loft", MeshBuilder::Loft(kBody, 8)},
            {"fin", MeshBuilder::Wing(kFin)},
            {"capped loft", MeshBuilder::Loft(std::vector<LoftSection>{{0.0f, {1.0f, 1.0f}}, {1.0f, {1.0f, 2.0f}}}, 5)}};
}

// Corners are read through the index list, three entries to a triangle in winding order: corner 1
// of triangle 2 is entry 7.
Vec3 Corner(const Mesh& mesh, std::size_t triangle, int corner) {
    return mesh.Positions()[mesh.Indices()[triangle * 3 + static_cast<std::size_t>(corner)]];
}

// Uses the same index as Corner, so the normal belongs to the very vertex that the triangle uses
// there.
Vec3 CornerNormal(const Mesh& mesh, std::size_t triangle, int corner) {
    return mesh.Normals()[mesh.Indices()[triangle * 3 + static_cast<std::size_t>(corner)]];
}

// Compares axis by axis, so the tolerance bounds each coordinate and not the distance between the
// points.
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
        // Each inner ring has one vertex more than its segments, because the seam needs both u = 0
        // and u = 1 at the same point. Each pole has one per segment. For 8x16 that is 7 x 17 + 2
        // x 16 = 151.
        EXPECT_EQ(mesh->VertexCount(), static_cast<std::size_t>((c.rings - 1) * (c.segments + 1) + 2 * c.segments)) << what;
        // A band between two inner rings has two triangles per segment and a band at a pole only
        // one. For 8x16 that is 6 x 32 + 2 x 16 = 224.
        EXPECT_EQ(mesh->TriangleCount(), static_cast<std::size_t>(2 * c.segments * (c.rings - 1))) << what;
    }
}

TEST(RenderMesh, EveryShapeIsValidWithUnitNormalsAndUvsInRange) {
    for (const Shape& shape : AllShapes()) {
        const Mesh& mesh = *shape.mesh;
        ASSERT_TRUE(mesh.IsValid()) << shape.name;
        // IsValid accepts a mesh with no normals, so the sizes are asserted separately before the
        // loop indexes both arrays by vertex.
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
            // Axes here are left-handed, with x right, y up and z away from the camera, so this
            // cross product points at the side from which the corners run clockwise.
            const Vec3 face = glm::cross(Corner(mesh, t, 1) - a, Corner(mesh, t, 2) - a);
            // On a smooth shape the three normals differ, so their sum stands for the side that
            // the triangle faces.
            const Vec3 normals = CornerNormal(mesh, t, 0) + CornerNormal(mesh, t, 1) + CornerNormal(mesh, t, 2);
            // The length of the cross product is twice the triangle's area, so two corners at one
            // point give 0.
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
            // The winding and the stored normals are checked apart, since turning only one of them
            // would leave the shell lit and culled for opposite sides.
            EXPECT_LT(glm::dot(face, outward), 0.0f) << shape.name << " triangle " << t;
            EXPECT_LT(glm::dot(CornerNormal(*shell, t, 0), outward), 0.0f) << shape.name << " triangle " << t;
        }
    }
}

TEST(RenderMesh, SphereUvsAreTheLatitudeAndLongitudeOfAnEquirectangularImage) {
    const auto mesh = MeshBuilder::Sphere(12, 24, 2.0f);
    for (std::size_t i = 0; i < mesh->VertexCount(); ++i) {
        const Vec2 uv = mesh->Uvs()[i];
        // Undoes the uv mapping: v runs from the north pole at 0 to the south pole at 1, and u
        // from longitude -180 to 180. A uv of (0.75, 0.5) is latitude 0, longitude 90, which is
        // (2, 0, 0) on this sphere. At a pole the longitude has no effect, so each segment's
        // vertex there passes with its own u.
        const Vec3 expected = MeshBuilder::SpherePoint(90.0f - 180.0f * uv.y, -180.0f + 360.0f * uv.x, 2.0f);
        ExpectNear(mesh->Positions()[i], expected, 1e-4f, "vertex " + std::to_string(i));
    }
}

TEST(RenderMesh, SpherePointPutsGreenwichTowardsTheCameraEastRightAndNorthUp) {
    // The row at latitude 90 has a longitude of 45 to show that longitude drops out at a pole.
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
    // Extents are half sizes, so a box 2 high has 1. The round shapes use 16 segments, a multiple
    // of four, which puts vertices right on the x and z axes; with 7 the bounds would fall short
    // of the radius. Quad stands in the xy plane and Plane lies in xz, so each has one extent of
    // 0.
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
    // Cleared first, so the messages found below can only come from the call under test. Echo is
    // off just around that call, to keep expected complaints out of the test output.
    Log::ClearRecent();
    const auto mesh = MeshBuilder::Sphere(1, 2, -1.0f);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(Log::Contains("MeshBuilder: [Sphere] rings 1 below 2, using 2"));
    EXPECT_TRUE(Log::Contains("MeshBuilder: [Sphere] segments 2 below 3, using 3"));
    EXPECT_TRUE(mesh->IsValid());
    // Counted for the corrected 2 rings and 3 segments: one inner ring of 4 and two poles of 3, so
    // 10.
    EXPECT_EQ(mesh->VertexCount(), 1u * 4u + 2u * 3u);
    // The negative radius became 0. All points coincide, yet the mesh is valid, because validity
    // covers arrays and indices and not area.
    EXPECT_EQ(mesh->GetBounds().extents, kZero);
}

TEST(RenderMesh, AMeshIsValidOnlyWithMatchingArraysAndWholeTrianglesOfItsVertices) {
    const struct {
        const char* what;
        // How many normals to set for the three vertices; 0 means the mesh has none, which is
        // allowed, while 2 is a mismatch.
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
        // Three vertices, so index 3 in the table is the first one out of range.
        mesh.SetPositions({kZero, kRight, kUp});
        mesh.SetNormals(std::vector<Vec3>(c.normals, kBack));
        mesh.SetIndices(c.indices);
        EXPECT_EQ(mesh.IsValid(), c.valid) << c.what;
    }
}

namespace {

using EdgeKey = std::tuple<long, long, long, long, long, long>;

// Faceted shapes repeat a corner for each face, so edges are matched by position and not by index.
// Rounding to a ten-thousandth lets copies that differ by float error share a key: 0.5 and
// 0.500001 both become 5000.
long Grid(float value) { return std::lround(value * 1.0e4f); }

// The key keeps its direction: from A to B is a different key from B to A.
EdgeKey Edge(Vec3 from, Vec3 to) { return {Grid(from.x), Grid(from.y), Grid(from.z), Grid(to.x), Grid(to.y), Grid(to.z)}; }

}  // namespace

// Each edge, walked in its triangle's winding, is walked back exactly once by the face beside it:
// no hole, no face turned the other way.
TEST(RenderMesh, FacetedShapesAreClosedWithEveryFaceTurnedTheSameWay) {
    for (const Shape& shape : ClosedFacetedShapes()) {
        const Mesh& mesh = *shape.mesh;
        // An empty mesh would pass the loops below without checking anything.
        ASSERT_GT(mesh.TriangleCount(), 0u) << shape.name;
        std::map<EdgeKey, int> walked;
        // The modulo closes the triangle, so corner 2 leads back to corner 0 and each triangle
        // adds three directed edges.
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t)
            for (int corner = 0; corner < 3; ++corner) ++walked[Edge(Corner(mesh, t, corner), Corner(mesh, t, (corner + 1) % 3))];
        for (const auto& [edge, count] : walked) {
            const auto& [ax, ay, az, bx, by, bz] = edge;
            // The same edge in the other direction. Two neighbours with the same winding walk
            // their common edge in opposite directions, so a missing entry is a hole or a face
            // turned round, and a count of 2 is an edge that two faces walk alike.
            const auto back = walked.find({bx, by, bz, ax, ay, az});
            EXPECT_EQ(count, 1) << shape.name << " has an edge walked " << count << " times the same way";
            EXPECT_TRUE(back != walked.end() && back->second == 1) << shape.name << " has an edge with no face beside it";
        }
    }
}

TEST(RenderMesh, FacetedShapesShadeEachFaceFlatWithItsOwnNormal) {
    for (const Shape& shape : ClosedFacetedShapes()) {
        const Mesh& mesh = *shape.mesh;
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
            const Vec3 a = Corner(mesh, t, 0);
            const Vec3 face = glm::normalize(glm::cross(Corner(mesh, t, 1) - a, Corner(mesh, t, 2) - a));
            // 0.98 is the cosine of about 11 degrees. Normals averaged across the sides of a round
            // seven-sided loft would lean about 26 degrees from each face and fail.
            for (int corner = 0; corner < 3; ++corner)
                EXPECT_GT(glm::dot(CornerNormal(mesh, t, corner), face), 0.98f) << shape.name << " triangle " << t;
        }
    }
}

TEST(RenderMesh, FacetedShapesSpanTheirSectionsAndPlanforms) {
    // A four-sided loft has its corners on the diagonals, so a section reaches only sqrt(0.5) of
    // its size along an axis: 0.71 across for a size of 1 and 1.41 up for a size of 2. The end
    // section is a point lifted by 5, which sets the highest y.
    const float half = std::sqrt(0.5f);
    // The root's leading edge is at z = 0.5, and the sweep moves the tip's back by span x tan(30),
    // to about -0.65. The tip's chord of 0.5 then puts the rearmost point at about -1.15.
    const auto tipLeadingEdge = 0.5f - 2.0f * std::tan(30.0f * kDeg2Rad);
    const struct {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vec3 min, max;
    } cases[] = {
        {"four-sided loft lifted at its end", MeshBuilder::Loft(std::vector<LoftSection>{{-1.0f, {1.0f, 2.0f}}, {3.0f, {0.0f, 0.0f}, 5.0f}}, 4),
         {-half, -2.0f * half, -1.0f}, {half, 5.0f, 3.0f}},
        {"mirrored swept wing", MeshBuilder::Wing({2.0f, 1.0f, 0.5f, 30.0f, 0.2f, 0.0f, true}),
         {-2.0f, -0.1f, tipLeadingEdge - 0.5f}, {2.0f, 0.1f, 0.5f}},
        {"one side raised by its dihedral", MeshBuilder::Wing({2.0f, 1.0f, 1.0f, 0.0f, 0.0f, 30.0f, false}),
         {0.0f, 0.0f, -0.5f}, {2.0f * std::cos(30.0f * kDeg2Rad), 1.0f, 0.5f}},
    };
    // In the last row a span of 2 raised by 30 degrees reaches 2 x cos(30) across and 2 x sin(30)
    // = 1 up, so dihedral turns the wing and keeps its length.
    for (const auto& c : cases) {
        ExpectNear(c.mesh->GetBounds().Min(), c.min, 1e-4f, c.name);
        ExpectNear(c.mesh->GetBounds().Max(), c.max, 1e-4f, c.name);
    }
}

TEST(RenderMesh, PaintingGivesEveryCornerOfAFaceTheColourOfThatFace) {
    const auto box = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    const Color top(1.0f, 0.0f, 0.0f), sides(0.0f, 0.0f, 1.0f);
    // The painter is asked by face, with the face's centre and normal, and here both must point to
    // the top.
    MeshBuilder::PaintFaces(*box, [&](Vec3 center, Vec3 normal) { return normal.y > 0.5f && center.y > 0.0f ? top : sides; });
    ASSERT_EQ(box->Colors().size(), box->VertexCount());
    // A vertex's own normal tells its face, because the box shares no vertex between faces with
    // different normals.
    for (std::size_t i = 0; i < box->VertexCount(); ++i)
        EXPECT_EQ(box->Colors()[i], box->Normals()[i].y > 0.5f ? top : sides) << "vertex " << i;
}

TEST(RenderMesh, MergingPlacesAndTintsEachPartAndLeavesOutWhatIsNoMesh) {
    Log::SetEchoToStderr(false);
    Log::ClearRecent();
    auto painted = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    MeshBuilder::PaintFaces(*painted, [](Vec3, Vec3) { return Color(0.5f, 1.0f, 1.0f); });
    // A tint multiplies the painted colour: (0.5, 1, 1) by (1, 0.5, 1) gives (0.5, 0.5, 1).
    const MeshPart parts[] = {{painted, glm::translate(Mat4(1.0f), Vec3(3.0f, 0.0f, 0.0f)), Color(1.0f, 0.5f, 1.0f)},
                              {nullptr},
                              {MeshBuilder::Box({2.0f, 2.0f, 2.0f})}};
    const auto merged = MeshBuilder::Combine(parts, "two boxes");
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(Log::Contains("MeshBuilder: [two boxes] a part that is not a valid mesh is left out"));
    ASSERT_TRUE(merged->IsValid());
    // Every box has the same number of vertices whatever its size, so the second one starts right
    // after the first. The null part between them takes no room.
    ASSERT_EQ(merged->VertexCount(), 2 * painted->VertexCount());
    EXPECT_EQ(merged->TriangleCount(), 2 * painted->TriangleCount());
    for (std::size_t i = 0; i < painted->VertexCount(); ++i) {
        ExpectNear(merged->Positions()[i], painted->Positions()[i] + Vec3(3.0f, 0.0f, 0.0f), 1e-5f, "first box");
        EXPECT_EQ(merged->Colors()[i], Color(0.5f, 0.5f, 1.0f));
        // The second box has neither paint nor tint, and gets white so that the merged colours
        // cover every vertex.
        EXPECT_EQ(merged->Colors()[i + painted->VertexCount()], Color::White());
    }
    ExpectNear(merged->GetBounds().Min(), Vec3(-1.0f), 1e-5f, "bounds");
    // The moved box reaches from 2.5 to 3.5 in x and sets that maximum; the larger box at the
    // origin sets the rest.
    ExpectNear(merged->GetBounds().Max(), Vec3(3.5f, 1.0f, 1.0f), 1e-5f, "bounds");
}

TEST(RenderMesh, BadFacetedArgumentsAreLoggedAndCorrected) {
    Log::SetEchoToStderr(false);
    Log::ClearRecent();
    // One section with two sides breaks two rules in a single call, and both are logged.
    const LoftSection one[] = {{0.0f, {1.0f, 1.0f}}};
    const auto lone = MeshBuilder::Loft(one, 2);
    const auto wing = MeshBuilder::Wing({-1.0f, 1.0f, 0.5f, 10.0f, 0.1f, 0.0f, false});
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(Log::Contains("MeshBuilder: [Loft] sides 2 below 3, using 3"));
    EXPECT_TRUE(Log::Contains("MeshBuilder: [Loft] 1 sections below 2, nothing built"));
    EXPECT_TRUE(Log::Contains("MeshBuilder: [Wing] span -1.000000 is not a size, using 0"));
    EXPECT_TRUE(lone->IsValid());
    EXPECT_EQ(lone->TriangleCount(), 0u);
    EXPECT_TRUE(wing->IsValid());
    // The span of -1 became 0, which leaves a wing with no width whose arrays are still valid.
    EXPECT_LT(wing->GetBounds().extents.x, 1e-6f);
}
