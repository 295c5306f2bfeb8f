// The real scene "Game" with the real templates, looked at as a player sees the globe: a plane that
// takes off flies over the route line it draws, a parked plane is shown at its airport, upright on
// the globe, after a purchase, a landing and a relaunch, and never past the globe's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/content/WorldCities.h"
#include "app/templates/FlightTemplate.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"
#include "game/economy/ProgressRunning.h"
#include "game/frame/StoreKeys.h"
#include "game/flights/AirPort.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/Jet.h"
#include "game/flights/PlaneController.h"
#include "game/world/CameraManager.h"
#include "game/world/LevelContainer.h"
#include "game/world/SphereRotater.h"
#include "GameSceneTest.h"
#include "SceneButtons.h"

using namespace skyroutes;
using engine::Node;
using engine::Vec3;

namespace {

class PlanesOnGlobe : public test::GameSceneTest {
public:
    PlanesOnGlobe() { Start(); }

    using GameSceneTest::Relaunch;
    // The tap alone, with no frame after it.
    void Press(const std::string& handler) {
        const auto bound = test::ActiveButtonsBound(scene(), handler);
        ASSERT_FALSE(bound.empty()) << "no active button bound to " << handler;
        ASSERT_TRUE(bound.front()->Click()) << handler;
    }
    void Click(const std::string& handler) {
        Press(handler);
        app.Advance(0.1, 0.01f);
    }
    void Buy() {
        Click("ProgressRunning.AddPlane");
        Click("PlaneMarket.LevelOne");
        app.Advance(0.5, 0.01f);
    }
    void PickDestination() { Click("ItemPlane.StartLocations"); }
    void Wait(double seconds) { app.Advance(seconds, 0.02f); }
    void FlyUntilLanded() {
        const auto landed = [] {
            for (const auto& node : LevelContainer::instance->Airports)
                if (node && node->GetComponent<AirPort>()->inFly) return false;
            return true;
        };
        for (int i = 0; i < 400 && !landed(); ++i) app.Advance(0.5, 0.02f);
        ASSERT_TRUE(landed());
    }
    static LevelContainer& world() { return *LevelContainer::instance; }
};

float DistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// The line as drawn: its trail's points, then its head.
float DistanceToLine(Vec3 p, const engine::TrailRenderer& line) {
    std::vector<Vec3> points;
    for (const auto& point : line.Points()) points.push_back(point.position);
    points.push_back(line.GetNode().Position());
    float nearest = glm::length(p - points.front());
    for (std::size_t i = 1; i < points.size(); ++i) nearest = std::min(nearest, DistanceToSegment(p, points[i - 1], points[i]));
    return nearest;
}

// Where the plane is drawn: the middle of its body's mesh, in the world.
Vec3 DrawnCentre(const Node& plane) {
    const auto* body = plane.GetComponentInChildren<engine::MeshRenderer>();
    EXPECT_NE(body, nullptr);
    return body ? body->GetNode().TransformPoint(body->mesh->GetBounds().center) : plane.Position();
}

// Sent while its selection still grows it, as a quick player does; only the flight shows it.
TEST_F(PlanesOnGlobe, APlaneTakingOffFliesAlongItsRouteLineFromItsFirstFrames) {
    Buy();
    PickDestination();
    Press("ItemButton.StartGo");
    const Jet* flight = world().lastJet.Get();
    ASSERT_NE(flight, nullptr);
    AirPort* d = flight->air.Get();
    ASSERT_TRUE(d && d->line);
    const auto* line = d->line->GetComponentInChildren<engine::TrailRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(d->current);
    const Node& parked = *d->current;
    const Vec3 start = flight->jetTarget->Position();
    ASSERT_TRUE(flight->target);
    // The route's great circle, from the airport towards the destination, round the globe's centre.
    const Vec3 from = glm::normalize(start);
    const Vec3 to = flight->target->Rotation() * engine::kUp;
    const Vec3 across = glm::normalize(glm::cross(from, to));
    const Vec3 onward = glm::cross(across, from);
    // The plane flies above the line it draws; anything farther than that height is beside it.
    const float beside = FlightTemplate::kCruiseHeight - FlightTemplate::kLineHeight + 0.05f;
    const float cruise = content::WorldCities::kGlobeRadius + FlightTemplate::kCruiseHeight;
    constexpr float kOffRoute = 0.02f;  // world units, a tenth of a short leg
    float flown = 0.0f;
    for (int frame = 1; frame <= 90; ++frame) {
        app.Step(1.0f / 60.0f);
        const Vec3 plane = flight->jet->Position();
        ASSERT_TRUE(std::isfinite(plane.x) && std::isfinite(plane.y) && std::isfinite(plane.z));
        EXPECT_LT(DistanceToLine(plane, *line), beside) << "frame " << frame;
        const Vec3 drawn = DrawnCentre(*flight->jet);
        EXPECT_LT(std::abs(glm::dot(drawn, across)), kOffRoute) << "beside the route at frame " << frame;
        EXPECT_GT(glm::dot(drawn, onward), -kOffRoute) << "behind its airport at frame " << frame;
        EXPECT_NEAR(glm::length(plane), cruise, kOffRoute) << "off its cruising height at frame " << frame;
        EXPECT_EQ(parked.LocalScale(), Vec3(0.0f)) << "the plane's parked model shows at frame " << frame;
        flown = glm::dot(plane - start, onward);
    }
    EXPECT_GT(flown, 0.0f) << "the plane flew towards its destination";
}

// The camera, held still, looks at the globe from `degrees` round from straight over `city`.
void LookFrom(engine::Node& camera, const Node& city, float degrees) {
    const Vec3 up = glm::normalize(city.Position());
    const Vec3 side = glm::normalize(glm::cross(up, std::abs(up.y) < 0.9f ? engine::kUp : engine::kRight));
    const float a = degrees * engine::kDeg2Rad;
    camera.SetPosition((up * std::cos(a) + side * std::sin(a)) * std::abs(SphereRotater::kOrbitDistance));
}

// How far outside the globe's outline the camera sees a point, in degrees; negative inside it.
float PastTheOutline(Vec3 point, Vec3 eye) {
    const float outline = std::asin(content::WorldCities::kGlobeRadius / glm::length(eye));
    return std::acos(glm::dot(glm::normalize(point - eye), glm::normalize(-eye))) / engine::kDeg2Rad - outline / engine::kDeg2Rad;
}

// Parked above its airport, a plane would show past the globe's edge once its city is round the
// horizon: it sinks into its ground instead, is gone before the horizon and whole facing the camera.
TEST_F(PlanesOnGlobe, AParkedPlaneNeverShowsPastTheGlobesEdge) {
    Buy();
    ASSERT_FALSE(world().Planes.empty());
    const PlaneController& pc = *world().Planes.front()->GetComponent<PlaneController>();
    const Node& city = *pc.PlaneAirport;
    const auto& body = *pc.GetNode().Child(0)->GetComponent<engine::MeshRenderer>();
    engine::Node& camera = engine::Camera::Main()->GetNode();
    CameraManager::instance->SetEnabled(false);
    const float horizon = std::acos(content::WorldCities::kGlobeRadius / std::abs(SphereRotater::kOrbitDistance)) / engine::kDeg2Rad;
    for (float degrees = 0.0f; degrees <= 120.0f; degrees += 1.0f) {
        LookFrom(camera, city, degrees);
        app.Step(1.0f / 60.0f);
        const float size = body.GetNode().LocalScale().x;  // of its full size
        SCOPED_TRACE(std::to_string(degrees) + " degrees from overhead, the horizon at " + std::to_string(horizon));
        if (degrees <= 30.0f) {
            EXPECT_FLOAT_EQ(size, 1.0f) << "whole while facing the camera";
        }
        if (degrees > horizon) {
            EXPECT_EQ(size, 0.0f) << "gone past the horizon";
        }
        if (degrees > horizon - 8.0f && degrees < horizon - 4.0f) {
            EXPECT_GT(size, 0.0f) << "still there just before it";
        }
        if (size == 0.0f) continue;
        float farthest = -90.0f;
        for (const Vec3& p : body.mesh->Positions())
            farthest = std::max(farthest, PastTheOutline(body.GetNode().TransformPoint(p), camera.Position()));
        EXPECT_LT(farthest, 0.1f) << "its farthest point past the globe's edge, in degrees";
    }
}

// A plane shown at its airport: at its parking slot on the globe's surface, at its parking size,
// drawn, and with its top facing away from the globe.
void ExpectShownParked(const PlaneController& pc) {
    const Node& model = pc.GetNode();
    ASSERT_TRUE(pc.PlaneAirport);
    const AirPort* airport = pc.PlaneAirport->GetComponent<AirPort>();
    ASSERT_NE(airport, nullptr);
    EXPECT_TRUE(model.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(model.LocalScale().x, pc.normalScale);
    const Vec3 at = model.Position();
    const Vec3 slot = airport->ParkingSlot()->Position();
    EXPECT_LT(glm::length(at - slot), 0.05f) << "at " << at.x << ", " << at.y << ", " << at.z;
    EXPECT_GT(glm::length(at), content::WorldCities::kGlobeRadius);
    std::vector<engine::MeshRenderer*> meshes;
    model.GetComponentsInChildren(meshes);
    EXPECT_TRUE(std::any_of(meshes.begin(), meshes.end(), [](const auto* m) { return m->IsActiveAndEnabled(); }));
    EXPECT_GT(glm::dot(model.Child(0)->Up(), glm::normalize(slot)), 0.95f) << "the plane's top faces away from the globe";
}

struct ParkedCase {
    const char* name;
    std::function<void(PlanesOnGlobe&)> play;
};

void PrintTo(const ParkedCase& parked, std::ostream* out) { *out << parked.name; }

class ParkedPlanes : public PlanesOnGlobe, public ::testing::WithParamInterface<ParkedCase> {};

void Fly(PlanesOnGlobe& game) {
    game.Buy();
    game.PickDestination();
    game.Click("ItemButton.StartGo");
}

void FlyAndLand(PlanesOnGlobe& game) {
    Fly(game);
    game.FlyUntilLanded();
    game.Wait(1.0);  // the airports' save cycle
}

// Time enough for the stored planes and trips to come back, and for a trip that ran out to land.
void RelaunchAndSettle(PlanesOnGlobe& game) {
    game.Relaunch();
    game.Wait(2.0);
}

const ParkedCase kParkedCases[] = {
    {"Bought", [](PlanesOnGlobe& game) { game.Buy(); }},
    {"Landed", FlyAndLand},
    {"BoughtThenRelaunched",
     [](PlanesOnGlobe& game) {
         game.Buy();
         game.Wait(1.0);
         RelaunchAndSettle(game);
     }},
    {"LandedThenRelaunched",
     [](PlanesOnGlobe& game) {
         FlyAndLand(game);
         RelaunchAndSettle(game);
     }},
    {"LandedWhileAway",
     [](PlanesOnGlobe& game) {
         Fly(game);
         game.Wait(1.0);
         engine::Clock::AddOffset(3600.0);
         RelaunchAndSettle(game);
     }},
};

TEST_P(ParkedPlanes, EveryPlaneIsShownAtItsAirport) {
    GetParam().play(*this);
    ASSERT_FALSE(world().Planes.empty());
    for (const auto& node : world().Planes) {
        ASSERT_TRUE(node);
        const auto* pc = node->GetComponent<PlaneController>();
        ASSERT_NE(pc, nullptr);
        ExpectShownParked(*pc);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanesOnGlobe, ParkedPlanes, ::testing::ValuesIn(kParkedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Each plane bought shows its card in the fleet list, scrolled to if the list is longer than its
// window, and the card glows at first.
TEST_F(PlanesOnGlobe, APlaneBoughtShowsItsCardInTheFleetListAndTheCardGlows) {
    keys::airport.Write(8);
    keys::money.Write(100000);
    Relaunch();
    Node& cards = *ProgressRunning::instance->content;
    const engine::UiRect window = engine::UiLayout::WorldRect(*cards.Parent());
    for (std::size_t bought = 1; bought <= 4; ++bought) {  // three fill the window
        SCOPED_TRACE(bought);
        Click("ProgressRunning.AddPlane");
        Press("PlaneMarket.LevelOne");
        app.Advance(0.1, 0.01f);
        ASSERT_EQ(cards.ChildCount(), bought);
        Node& newest = *cards.Child(bought - 1);
        const engine::Color glowing = newest.GetComponent<engine::Image>()->color;
        app.Advance(1.5, 0.01f);
        const engine::Color rest = newest.GetComponent<engine::Image>()->color;
        EXPECT_NE(glowing.r, rest.r) << "no glow";
        const engine::UiRect card = engine::UiLayout::WorldRect(newest);
        EXPECT_GE(card.min.y, window.min.y - 1.0f) << "the new card is below the list's window";
        EXPECT_LE(card.max.y, window.max.y + 1.0f) << "the new card is above the list's window";
    }
}
