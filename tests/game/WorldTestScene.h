// A small world for the city-progression and HUD tests: the frame managers, a HUD with the city
// bar and the new-city panel, a camera on its rig, the four globe looks and a row of airports,
// built as a scene so that a reload plays the next launch.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/economy/EndPanel.h"
#include "game/economy/GamePanel.h"
#include "game/flights/AirPort.h"
#include "game/frame/DataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/InputManager.h"
#include "game/frame/LevelManager.h"
#include "game/frame/UIManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/world/CameraManager.h"
#include "game/world/FlightsInProgress.h"
#include "game/world/GuidedTutorial.h"
#include "game/world/LevelContainer.h"
#include "GameTestScene.h"

namespace skyroutes::test {

// What happened at launch, in order, with the scene time it happened at.
struct Event {
    // Either "spawn" or "resume", followed by the plane's purchase number.
    std::string what;
    float at;
};
using EventLog = std::vector<Event>;

// An airport that notes when its parked plane is rebuilt.
class RecordingAirPort : public AirPort {
public:
    // Left null, the airport records nothing.
    EventLog* events = nullptr;
    // Replaces the real rebuild without calling it, so no plane appears in the scene and only the
    // log shows that the airport's turn came.
    void ResourcesSpawn() override {
        if (events) events->push_back({"spawn " + std::to_string(buyOrder), engine::Time::time});
    }
};

// The flights-in-progress record, standing in for the real one.
class RecordStandIn : public FlightsInProgress {
public:
    // Purchase numbers of the planes in flight, one entry per flight; a plane with two flights
    // appears twice.
    std::vector<int> planeOrder;
    EventLog* events = nullptr;
    // Takes the place of the shared instance for its own lifetime, so a test keeps one at a time
    // and creates it before the launch that should find it.
    RecordStandIn() { instance = this; }
    ~RecordStandIn() override { instance = nullptr; }
    const std::vector<int>& LoadedPlaneOrder() const override { return planeOrder; }
    // `a` is a position in `planeOrder`, not a purchase number: with {2, 1, 2}, a call with 1 logs
    // "resume 1" and a call with 2 logs "resume 2". The log must be set before any flight is
    // resumed.
    void StartingHalfFlight(int a) override {
        events->push_back({"resume " + std::to_string(planeOrder[static_cast<std::size_t>(a)]), engine::Time::time});
    }
};

// The guided tutorial's flags, set by the test.
class TutorialStandIn : public GuidedTutorial {
public:
    bool running = false, upgrading = false, locked = false;
    int buyPanelOpenings = 0;
    // Registers on construction and clears the instance on destruction, so the effect ends with
    // the test's scope.
    TutorialStandIn() { instance = this; }
    ~TutorialStandIn() override { instance = nullptr; }
    bool IsTutorial() const override { return running; }
    bool IsTutorialUpgrade() const override { return upgrading; }
    bool IsCameraLocked() const override { return locked; }
    void OpenBuyPanel() override { ++buyPanelOpenings; }
};

class WorldTest : public GameTest {
protected:
    static constexpr const char* kScene = "World";

    // Loads the world scene with `airportCount` airports and its first frame; nothing has started yet.
    void Launch(int airportCount, int maxLevel) {
        // The builder is kept with the scene's name, so a restart runs it again with the same
        // counts: new nodes, while the stored keys carry over as on a real relaunch. It captures
        // the fixture, which must outlive the scene.
        app.Scenes().Register(kScene, [this, airportCount, maxLevel](engine::Scene& s) { Build(s, airportCount, maxLevel); });
        app.Scenes().LoadScene(kScene);
        // A zero-length step brings the scene in without moving the clock, so the delays measured
        // by the tests begin with their own first step.
        app.Step(0.0f);
    }

    // Looks the instance up on each call, so the helpers built on it follow a reload. A reference
    // kept from before the reload would point into the old scene.
    LevelContainer& world() { return *LevelContainer::instance; }
    GamePanel& hud() { return *UIManager::instance->gamePanel; }
    engine::ProgressBar& bar() { return *hud().levelbar; }
    std::string caption() { return world().levelbartext->GetText(); }
    // Counts from zero in the order of building, so index 2 is airport number 3, "CITY 3". The
    // respawn order is kept in another list and doesn't disturb this.
    engine::Node& airport(int index) { return *world().Airports[static_cast<std::size_t>(index)]; }
    engine::Node& look(int index) { return *world().Earths[static_cast<std::size_t>(index)]; }
    static engine::MeshRenderer& RendererOf(engine::Node& node) { return *node.GetComponent<engine::MeshRenderer>(); }
    // The node that turns at an unlock; the camera only hangs from it.
    engine::Node& rig() { return *world().cam->Parent(); }

    // Shared by the recording airports and, where a test connects it, the flights record. It is
    // not cleared by a launch, so a restart would add to it.
    EventLog events;

private:
    template <class P>
    static P& AddPanel(engine::Scene& s, const char* name) {
        engine::Node& node = s.CreateNode(name);
        // Goes on before the panel, so it is already there when the panel component is added.
        node.AddComponent<engine::CanvasGroup>();
        return node.AddComponent<P>();
    }

    void Build(engine::Scene& s, int airportCount, int maxLevel) {
        s.CreateNode("DataManager").AddComponent<DataManager>();
        s.CreateNode("GameManager").AddComponent<GameManager>();
        UIManager& ui = s.CreateNode("UIManager").AddComponent<UIManager>();
        s.CreateNode("LevelManager").AddComponent<LevelManager>();
        // The managers are reached through their instances, but the panels are wired by hand into
        // the UI manager, which is how `hud()` finds them later.
        ui.gamePanel = BuildHud(s);
        ui.endPanel = AddPanel<EndPanel>(s, "EndPanel");
        ui.tutorialPanel = AddPanel<TutorialPanel>(s, "TutorialPanel");
        ui.lockedScene = s.CreateNode("Cover");
        engine::Node& input = s.CreateNode("Input");
        input.CreateChild("Cursor");
        input.AddComponent<InputManager>();

        // The rig stands at the globe's centre and the camera 12 units out, so turning the rig
        // swings the camera round the globe while it keeps looking inward.
        engine::Node& camera = s.CreateNode("Rig").CreateChild("Camera");
        camera.SetLocalPosition({0.0f, 0.0f, -12.0f});
        camera.AddComponent<engine::Camera>().taggedMain = true;
        engine::Node& globe = s.CreateNode("Globe");
        CameraManager& manager = camera.AddComponent<CameraManager>();
        manager.positionTargets = {globe};
        // The same -12 as the camera's local z, so the orbit begins where the camera already is.
        manager.xDistance = -12.0f;

        LevelContainer& level = s.CreateNode("LevelContainer").AddComponent<LevelContainer>();
        level.cam = camera;
        level.levelbartext = s.CreateNode("Caption").AddComponent<engine::Text>();
        level.MAXLEVEL = maxLevel;
        // The plain earth starts opaque and the area looks fully transparent, the state a launch
        // with few cities is expected to keep.
        level.earth = BuildLook(globe, "earth", 1.0f);
        // The order here is the order of the thresholds: `look(0)` appears at 16 cities, `look(1)`
        // at 21 and `look(2)` at 29.
        for (const char* name : {"area-1", "area-2", "area-3"}) level.Earths.emplace_back(BuildLook(globe, name, 0.0f));
        for (int i = 0; i < airportCount; ++i) level.Airports.emplace_back(BuildAirport(globe, i));
    }

    static GamePanel& BuildHud(engine::Scene& s) {
        GamePanel& panel = AddPanel<GamePanel>(s, "GamePanel");
        engine::Node& root = panel.GetNode();
        panel.levelbar = root.CreateChild("LevelBar").AddComponent<engine::ProgressBar>();
        engine::Node& city = root.CreateChild("CityPanel");
        // Order matters from here on: tests reach the badge as the panel's child 0 and the picture
        // as the badge's child 1, so the ring has to come before the picture.
        engine::Node& badge = city.CreateChild("Badge");
        badge.AddComponent<engine::Image>();
        badge.CreateChild("Ring");
        badge.CreateChild("Picture").AddComponent<engine::Image>();
        // Starts closed, so a test that finds it active knows that the unlock opened it.
        city.SetActive(false);
        panel.cityPanel = city;
        panel.progressPanel = root.CreateChild("Fleet");
        return panel;
    }

    static engine::Node& BuildLook(engine::Node& globe, const char* name, float alpha) {
        engine::Node& node = globe.CreateChild(name);
        // Each look gets a material of its own, so fading one leaves the others' alpha alone.
        auto material = std::make_shared<engine::Material>(name, engine::Color(1, 1, 1, alpha), engine::MaterialKind::Transparent);
        node.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Sphere(2, 3, 1.0f), std::move(material));
        return node;
    }

    // Airports on a ring, each with its name label, parking slot and camera marker.
    engine::Node& BuildAirport(engine::Node& globe, int index) {
        engine::Node& node = globe.CreateChild("Airport-" + std::to_string(index + 1));
        // Airports stand 0.3 radians apart on a circle of radius 5 at the camera's height. Index 0
        // is at (0, 0, -5), straight in front of the camera, and index 2 at about (2.82, 0,
        // -4.13), far enough round for the turn to be measurable.
        const float angle = 0.3f * static_cast<float>(index);
        node.SetLocalPosition({5.0f * std::sin(angle), 0.0f, -5.0f * std::cos(angle)});
        // Hidden by size as well as by being inactive, so a test can tell a city that was only
        // activated from one that has grown to its shown scale.
        node.SetLocalScale(engine::Vec3(0.0f));
        node.CreateChild("CityIcon");
        node.CreateChild("Slot");
        engine::Text& name = node.CreateChild("Label").CreateChild("Name").AddComponent<engine::Text>();
        name.SetText("CITY " + std::to_string(index + 1));
        engine::Node& point = node.CreateChild("Point");
        // Faces from the airport to the globe's centre, the direction the camera has after an
        // unlock. It needs the position set above, and since the ring is level the direction is
        // never parallel to the up axis.
        point.SetRotation(engine::LookRotation(-node.Position(), engine::kUp));
        RecordingAirPort& airport = node.AddComponent<RecordingAirPort>();
        // Points into the fixture, so planes rebuilt after a reload are logged in the same list.
        airport.events = &events;
        airport.airportsNumber = index + 1;
        airport.cityName = name;
        airport.point = point;
        airport.cityPanelIcon = "badge-" + std::to_string(index + 1);
        airport.cityPanelVec = "picture-" + std::to_string(index + 1);
        // Comes last, after the airport is fully set up; activating it is left to the level, which
        // opens the indices up to the stored city.
        node.SetActive(false);
        return node;
    }
};

}  // namespace skyroutes::test
