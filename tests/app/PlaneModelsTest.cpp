// The four tiers' airliners: proportions that read as airliners, each tier its own size and
// livery, and the node trees of the plane models and flights that the game's components walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "app/content/WorldCities.h"
#include "app/templates/FlightTemplate.h"
#include "app/templates/PlaneMeshes.h"
#include "app/templates/PlaneModelTemplate.h"
#include "app/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/flights/Fliyng.h"
#include "game/flights/Jet.h"
#include "game/flights/PlaneController.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using engine::Mesh;
using engine::Node;
using engine::Vec3;

namespace {

// The wings' leading edge: its angle of sweep back from root to tip, in degrees.
float Sweep(const Mesh& wings) {
    // The tip is the largest distance from the centre line on either side, so both wings count.
    // Vertices within 0.00001 of x = 0 make up the root, and those equally close to the tip make
    // up the tip.
    float tipX = 0.0f;
    for (const Vec3& p : wings.Positions()) tipX = std::max(tipX, std::abs(p.x));
    // The nose points along +z, so the leading edge is the largest z at each station. Both start
    // far below real values. A mesh with no vertex on the centre line would keep rootEdge there,
    // giving an angle near -90 degrees that fails the lower bound.
    float rootEdge = -1e9f, tipEdge = -1e9f;
    for (const Vec3& p : wings.Positions()) {
        if (std::abs(p.x) < 1e-5f) rootEdge = std::max(rootEdge, p.z);
        if (std::abs(p.x) > tipX - 1e-5f) tipEdge = std::max(tipEdge, p.z);
    }
    // With a root edge at z = 0.5, a tip edge at z = 0 and the tip at x = 1, this is atan(0.5),
    // about 26.6 degrees.
    return std::atan((rootEdge - tipEdge) / tipX) / engine::kDeg2Rad;
}

// The fuselage's width across its flats along the cabin.
float Diameter(const Mesh& fuselage, float length) {
    // Only vertices in the middle 60 % of the length count, which keeps the nose and tail ends out
    // of the measurement. This relies on the mesh being centred on z = 0.
    float half = 0.0f;
    for (const Vec3& p : fuselage.Positions())
        if (std::abs(p.z) < 0.3f * length) half = std::max(half, std::abs(p.x));
    return 2.0f * half;
}

using Rgb = std::tuple<int, int, int>;

// The colours of the faces a camera above the plane sees.
std::set<Rgb> ColoursFromAbove(const Mesh& mesh) {
    std::set<Rgb> seen;
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        // For a unit normal, y = 0.5 is a tilt of 60 degrees from straight up, so steeper sides
        // and undersides are left out.
        if (mesh.Normals()[i].y < 0.5f) continue;
        const engine::Color c = mesh.Colors()[i];
        // Rounding to whole 0 to 255 steps keeps tiny float differences from counting as another
        // colour: 0.5 becomes 128.
        seen.emplace(std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255));
    }
    return seen;
}

// Each row gives a tier and its smallest and largest sweep in degrees, both inclusive. The shape
// test walks this table, so a new tier is not checked for shape until it has a row here.
const struct TierLook {
    int tier;
    float minSweep, maxSweep;  // the turboprop's wings are nearly straight; the jets' swept
} kTiers[] = {{1, 0.0f, 10.0f}, {2, 20.0f, 30.0f}, {3, 20.0f, 30.0f}, {4, 20.0f, 32.0f}};

}  // namespace

// The bounds are ratios to the tier's own length or span, so the same limits serve small and large
// planes alike.
TEST(PlaneModels, EachTierIsShapedLikeAnAirliner) {
    for (const TierLook& look : kTiers) {
        SCOPED_TRACE("tier " + std::to_string(look.tier));
        const Mesh& whole = *PlaneMeshes::Whole(look.tier);
        ASSERT_TRUE(whole.IsValid());
        const float length = PlaneMeshes::Length(look.tier);
        const Vec3 size = whole.GetBounds().Size();
        // For a length of 2 the whole mesh must measure from 1.98 to 2.10 along z.
        EXPECT_GE(size.z, 0.99f * length) << "nose to tail";
        EXPECT_LE(size.z, 1.05f * length) << "the fin's tip overhangs the tail a little at most";
        const float diameter = Diameter(*PlaneMeshes::Fuselage(look.tier), length);
        // A length of 2 allows a fuselage from 0.2 to 0.25 wide.
        EXPECT_GE(length / diameter, 8.0f);
        EXPECT_LE(length / diameter, 10.0f);
        EXPECT_GE(size.x / length, 0.85f) << "span";
        EXPECT_LE(size.x / length, 1.2f) << "span";
        // The fin's height is taken from y = 0 to the frame's highest point, not from the bottom
        // of the plane, and is compared with the span.
        EXPECT_GE(PlaneMeshes::Frame(look.tier)->GetBounds().Max().y / size.x, 0.25f) << "fin";
        EXPECT_LE(PlaneMeshes::Frame(look.tier)->GetBounds().Max().y / size.x, 0.42f) << "fin";
        const float sweep = Sweep(*PlaneMeshes::Wings(look.tier, 0));
        EXPECT_GE(sweep, look.minSweep);
        EXPECT_LE(sweep, look.maxSweep);
    }
}

// Sizes are compared between neighbours only, which is enough because the order carries through.
// Colours are compared with every smaller tier, since two tiers that aren't neighbours could still
// share a livery.
TEST(PlaneModels, EveryTierIsLargerThanTheOneBeforeAndLooksItsOwnFromAbove) {
    for (int tier = 2; tier <= PlaneModelTemplate::kTiers; ++tier) {
        EXPECT_GT(PlaneMeshes::Whole(tier)->GetBounds().Size().z, PlaneMeshes::Whole(tier - 1)->GetBounds().Size().z);
        for (int other = 1; other < tier; ++other)
            EXPECT_NE(ColoursFromAbove(*PlaneMeshes::Whole(tier)), ColoursFromAbove(*PlaneMeshes::Whole(other)))
                << "tiers " << other << " and " << tier;
    }
}

// Parked at a city, no airliner reaches across to the nearest other city's pin and name.
TEST(PlaneModels, OnTheGlobeEveryAirlinerIsShorterThanTheShortestLeg) {
    // Turns latitude and longitude into a unit vector. Only the angles between these vectors are
    // used, so it doesn't matter which axis points to the pole.
    const auto direction = [](const content::City& city) {
        const float lat = city.latitude * engine::kDeg2Rad, lon = city.longitude * engine::kDeg2Rad;
        return Vec3(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
    };
    const auto cities = content::WorldCities::All();
    // Each pair of cities is measured once by the angle between their directions. The dot product
    // is clamped because rounding can push it just past 1, where acos gives NaN.
    float shortest = INFINITY;
    for (std::size_t i = 0; i < cities.size(); ++i)
        for (std::size_t j = i + 1; j < cities.size(); ++j)
            shortest = std::min(shortest, std::acos(std::clamp(glm::dot(direction(cities[i]), direction(cities[j])), -1.0f, 1.0f)));
    // An angle in radians times the radius is the distance along the surface: 0.1 on a radius of 5
    // would be 0.5.
    shortest *= content::WorldCities::kGlobeRadius;
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) {
        // The body mesh is scaled by the tier's normalScale, so the comparison with the leg is
        // made in the globe's own units.
        const Vec3 size = PlaneModelTemplate::GlobeBody(tier)->GetBounds().Size() * PlaneModelTemplate::Tier(tier).normalScale;
        // The larger of span and length counts, since either could point at the neighbouring city.
        // A fifth of the shortest leg must stay free.
        EXPECT_LT(std::max(size.x, size.z), 0.8f * shortest) << "tier " << tier;
        EXPECT_NEAR(size.z, PlaneModelTemplate::Length(tier), 0.05f * size.z) << "tier " << tier;
    }
}

// Upgrades must show: no two neighbouring variants of a part are the same mesh.
TEST(PlaneModels, EachUpgradeVariantOfAPartDiffersFromTheOneBefore) {
    const struct {
        const char* part;
        int variants;
        // Takes the tier first and the variant second; variants count from 0.
        std::shared_ptr<Mesh> (*make)(int, int);
    } parts[] = {{"wings", PlaneMeshes::kWingVariants, PlaneMeshes::Wings},
                 {"engines", PlaneMeshes::kEngineVariants, PlaneMeshes::Engines},
                 {"seats", PlaneMeshes::kSeatVariants, PlaneMeshes::Seats},
                 {"fuel", PlaneMeshes::kFuelVariants, PlaneMeshes::FuelTank}};
    for (const auto& part : parts)
        for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier)
            for (int v = 1; v < part.variants; ++v) {
                const Mesh& before = *part.make(tier, v - 1);
                const Mesh& after = *part.make(tier, v);
                // Equal bounds and vertex counts are taken as the same shape, and then the colours
                // must differ. An upgrade may therefore show through its paint alone.
                const bool sameShape = before.GetBounds().Size() == after.GetBounds().Size() &&
                                       before.VertexCount() == after.VertexCount();
                EXPECT_FALSE(sameShape && before.Colors() == after.Colors())
                    << part.part << " of tier " << tier << ", variant " << v;
            }
}

namespace {

class PlaneTemplates : public test::GameTest {
protected:
    // Templates are registered in a registry shared by the whole process, so the destructor
    // empties it again for the next test.
    PlaneTemplates() { RegisterTemplates(); }
    ~PlaneTemplates() override { engine::Resources::UnregisterAll(); }
    Node& Make(const std::string& path) {
        Node* made = engine::Instantiate(path, nullptr);
        // An EXPECT, because gtest's ASSERT macros return without a value and won't compile in a
        // function that returns a reference.
        EXPECT_NE(made, nullptr) << path;
        return *made;
    }
};

}  // namespace

// The model: its tier's controller, the body it resets on landing (child 0) and the trail (child 1).
TEST_F(PlaneTemplates, APlaneModelCarriesItsTiersFiguresItsBodyAndItsTrail) {
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        Node& model = Make(PlaneModelTemplate::Path(tier));
        const auto* pc = model.GetComponent<PlaneController>();
        ASSERT_NE(pc, nullptr);
        EXPECT_EQ(pc->planeLevel, tier);
        EXPECT_EQ(pc->maxDistance, PlaneModelTemplate::Tier(tier).maxDistance);
        // Stops here if a child is missing, because the checks below index children 0 and 1
        // directly.
        ASSERT_GE(model.ChildCount(), 2u);
        const auto* body = model.Child(0)->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(body, nullptr);
        // Compares the mesh pointers, not their contents, so the model has to share the very mesh
        // that GlobeBody hands out.
        EXPECT_EQ(body->mesh, PlaneModelTemplate::GlobeBody(tier));
        EXPECT_EQ(pc->trail.Get(), model.Child(1));
        EXPECT_NE(model.Child(1)->GetComponent<engine::TrailRenderer>(), nullptr);
    }
}

// The flight: the followed plane is the display the flight scales (the pivot's parent's child 0),
// its lights are what switches on under way (root, child 0, child 0, child 0), and the plane is
// drawn at its parking size.
TEST_F(PlaneTemplates, AFlightScalesThePlaneItMovesAndSwitchesOnItsLights) {
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        Node& flight = Make(FlightTemplate::Path(tier));
        const auto* jet = flight.GetComponent<Jet>();
        // All of these references must be set before the lines below follow them.
        ASSERT_TRUE(jet && jet->jet && jet->jetTarget && jet->phyics);
        EXPECT_FALSE(jet->lineDrawer);
        ASSERT_NE(jet->phyics->Parent(), nullptr);
        // Ties the two routes to the plane together: the one through the pivot's parent and the
        // flight's own reference must reach the same node.
        EXPECT_EQ(jet->phyics->Parent()->Child(0), jet->jet.Get());
        const Node* lights = flight.Child(0)->Child(0)->Child(0);
        EXPECT_FALSE(lights->ActiveSelf());
        ASSERT_NE(lights->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_EQ(lights->GetComponent<engine::MeshRenderer>()->mesh, PlaneModelTemplate::GlobeLights(tier));
        EXPECT_NE(flight.GetComponentInChildren<Fliyng>(true), nullptr);
        std::vector<engine::MeshRenderer*> drawn;
        // The lights' node is inactive at this point, so the first renderer found is expected to
        // be the body.
        jet->jet->GetComponentsInChildren(drawn);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.front()->mesh, PlaneModelTemplate::GlobeBody(tier)) << "the lights are off at first";
    }
}
