// The real scene "Game": the cities' names beside their pins as the camera sees them, none for a
// city on the far side or under the HUD's top, one pulse for the city unlocked in play, and a
// waiting VIP customer's star and tag with its countdown on the city.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Launcher.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenAnchor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/flights/AirPort.h"
#include "game/frame/SceneNames.h"
#include "game/frame/UIManager.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using engine::Node;
using engine::Vec2;

namespace {

// One step of simulated time for this file's tests. The pulse test also divides by it to get a
// number of steps: 1.5 s gives 150.
constexpr float kStep = 0.01f;

// The constructor stops after one step of zero length, so a test starts at the moment of launch
// with no time passed. The pulse test needs this, as it watches the pins from the first moment;
// the others first let 1.5 s run.
class GlobeOverlayScene : public test::GameTest {
protected:
    GlobeOverlayScene() {
        Launcher::RegisterScenes(app);
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
    }

    // The path must name a node of the loaded scene, since the result is dereferenced at once.
    Node& Find(const std::string& path) { return *app.Scenes().Find(path); }
    // City("PARIS", "Label/Name") looks up "Globe/Airports/PARIS/Label/Name"; without a part it
    // gives the city's own node. The lookup has to reach switched-off nodes too, as the pulse test
    // asks for a ripple that is no longer active.
    Node& City(const std::string& name, const std::string& part = "") {
        return Find("Globe/Airports/" + name + (part.empty() ? "" : "/" + part));
    }
    // Where the camera sees the city's pin head; on the reference screen, canvas units are pixels.
    Vec2 Pin(const std::string& name) {
        // Only x and y are kept and the depth is dropped, so the point alone does not tell whether
        // the pin faces the camera.
        return Vec2(engine::Camera::Main()->WorldToScreenPoint(City(name, "CityIcon/Pin/Head").Position()));
    }
    // The node must carry a ScreenAnchor. The tests read 1 as fully shown and 0 as hidden.
    static float Visibility(Node& node) { return node.GetComponent<engine::ScreenAnchor>()->Visibility(); }
    static engine::UiRect Rect(Node& node) { return engine::UiLayout::WorldRect(node); }
};

}  // namespace

TEST_F(GlobeOverlayScene, ANameSitsRightOfItsPinAsWideAsItselfAndACityOnTheFarSideShowsNone) {
    app.Advance(1.5, kStep);
    int shown = 0;
    for (const char* city : {"LONDON", "PARIS"}) {
        Node& name = City(city, "Label/Name");
        if (Visibility(name) < 1.0f) continue;  // given way to its neighbour
        ++shown;
        const engine::UiRect rect = Rect(name);
        const Vec2 pin = Pin(city);
        EXPECT_NEAR(rect.Center().y, pin.y, 1.0f) << city;
        // With the pin at x = 500, the name's left edge has to fall between 520 and 580.
        EXPECT_GT(rect.min.x, pin.x + 20.0f) << city << ": clear of the pin";
        EXPECT_LT(rect.min.x, pin.x + 80.0f) << city << ": beside it";
        EXPECT_FLOAT_EQ(rect.Width(), name.GetComponent<engine::Text>()->PreferredWidth()) << city;
    }
    // The loop skips a name that is not fully shown, so without this check it could pass with
    // nothing compared.
    EXPECT_GE(shown, 1);

    Node& sydney = City("SYDNEY");
    // Switched on by hand, so that a hidden name comes from where the city lies and not from the
    // city being inactive.
    sydney.SetActive(true);
    app.Advance(0.5, kStep);
    EXPECT_FLOAT_EQ(Visibility(City("SYDNEY", "Label/Name")), 0.0f);
}

TEST_F(GlobeOverlayScene, OnlyTheCityUnlockedInPlayPulsesAndItsPinSettlesBack) {
    Node& london = City("LONDON", "CityIcon/Pin");
    Node& rome = City("ROME", "CityIcon/Pin");
    float londonLargest = 0.0f, romeLargest = 0.0f;
    // Samples both pins after every step. The swelling is over by the end of the run, so a single
    // look at the end would miss its peak.
    const auto watch = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            app.Step(kStep);
            londonLargest = std::max(londonLargest, london.LocalScale().x);
            romeLargest = std::max(romeLargest, rome.LocalScale().x);
        }
    };
    watch(1.5);
    // Fills the city bar in the middle of play; the checks below expect ROME to be the city this
    // unlocks.
    UIManager::instance->gamePanel->levelbar->value = 1.0f;
    watch(3.0);
    EXPECT_GT(romeLargest, 1.5f) << "the new city's pin swells";
    EXPECT_FLOAT_EQ(rome.LocalScale().x, 1.0f) << "and settles back";
    EXPECT_FALSE(City("ROME", "CityIcon/Ripple").ActiveSelf()) << "its ripple is gone";
    // The maximum covers the whole run from launch, so even one step with a larger pin would fail
    // here.
    EXPECT_FLOAT_EQ(londonLargest, 1.0f) << "a city shown at launch does not pulse";
}

TEST_F(GlobeOverlayScene, AWaitingVipShowsItsStarOnThePinItsCountdownBelowAndTheNameBeside) {
    app.Advance(1.5, kStep);
    AirPort& paris = *City("PARIS").GetComponent<AirPort>();
    // Puts the customer in PARIS directly instead of waiting for the time manager's draw.
    paris.VIPActive();
    paris.vip = true;
    // Just over one second, so the countdown has dropped once, to 00:59, and is not read right on
    // the change.
    app.Advance(1.05, kStep);
    Node& badge = City("PARIS", "VipCustomer/Badge");
    Node& countdown = City("PARIS", "VipCustomer/Countdown");
    ASSERT_TRUE(countdown.ActiveInHierarchy());
    EXPECT_EQ(countdown.GetComponent<engine::Text>()->GetText(), "00:59");
    EXPECT_FLOAT_EQ(Visibility(badge), 1.0f);
    EXPECT_FLOAT_EQ(Visibility(countdown), 1.0f);
    const Vec2 pin = Pin("PARIS");
    Node& star = badge;
    Node& tag = City("PARIS", "VipCustomer/Badge/Tag");
    EXPECT_NEAR(Rect(star).Center().x, pin.x, 1.0f) << "the star on the pin";
    EXPECT_NEAR(Rect(star).Center().y, pin.y, 1.0f) << "the star on the pin";
    // Canvas y grows upwards, so "under" means that the tag's top edge is no higher than the
    // star's bottom edge.
    EXPECT_LE(Rect(tag).max.y, Rect(star).min.y) << "the tag under the star";
    EXPECT_EQ(City("PARIS", "VipCustomer/Badge/Tag/Word").GetComponent<engine::Text>()->GetText(), "VIP");
    const engine::UiRect word = Rect(City("PARIS", "VipCustomer/Badge/Tag/Word"));
    const engine::UiRect time = Rect(countdown);
    EXPECT_GE(time.min.x, Rect(tag).min.x) << "the countdown on the tag";
    EXPECT_LE(time.max.x, Rect(tag).max.x) << "the countdown on the tag";
    EXPECT_NEAR(time.Center().y, Rect(tag).Center().y, 1.0f) << "the countdown on the tag";
    EXPECT_GE(time.min.x, word.max.x - 1.0f) << "right of the word";
    EXPECT_FLOAT_EQ(Visibility(City("PARIS", "Label/Name")), 1.0f) << "the name beside the badge, clear of it";
}

TEST_F(GlobeOverlayScene, NoNameShowsUnderTheHudsTop) {
    app.Advance(1.5, kStep);
    Node& stockholm = City("STOCKHOLM");
    stockholm.SetActive(true);
    app.Advance(0.5, kStep);
    Node& name = City("STOCKHOLM", "Label/Name");
    // The name must be fully shown first; otherwise the zero further down would not prove that the
    // strip hid it.
    ASSERT_FLOAT_EQ(Visibility(name), 1.0f) << "in the open, below the HUD's top";

    Node& solid = Find("Canvas/GamePanel/TopStrip/Solid");
    // With the pin at y = 1400 the strip becomes 620 high, and its foot lies at 1300, 100 below
    // the pin.
    solid.Rect()->sizeDelta.y = 1920.0f - Pin("STOCKHOLM").y + 100.0f;  // the HUD's top reaching down past the pin
    app.Advance(0.5, kStep);
    EXPECT_FLOAT_EQ(Visibility(name), 0.0f);
    for (const auto& airport : Find("Globe/Airports").Children()) {
        Node& other = *airport->Find("Label/Name");
        // Even a partly visible name counts as shown and must keep clear of the strip.
        if (Visibility(other) > 0.0f) {
            EXPECT_FALSE(Rect(other).Overlaps(Rect(solid))) << airport->Name();
        }
    }
}

// A waiting VIP's star, tag and countdown never give way, yet where the HUD reaches over any of
// them the whole mark hides: here the HUD's top covers only the star's upper edge.
TEST_F(GlobeOverlayScene, AWaitingVipsMarkHidesWholeWhereTheHudReachesOverAnyOfIt) {
    app.Advance(1.5, kStep);
    AirPort& paris = *City("PARIS").GetComponent<AirPort>();
    paris.VIPActive();
    paris.vip = true;
    app.Advance(1.05, kStep);
    Node* parts[] = {&City("PARIS", "VipCustomer/Badge"), &City("PARIS", "VipCustomer/Badge/Tag"),
                     &City("PARIS", "VipCustomer/Countdown")};
    for (Node* part : parts) ASSERT_FLOAT_EQ(Visibility(*part), 1.0f) << part->Name() << " in the open";

    Node& solid = Find("Canvas/GamePanel/TopStrip/Solid");
    // With the star's top at y = 1300 the strip becomes 625 high and its foot lies at 1295. It
    // covers 5 units of the star and does not reach the tag, yet all three parts have to hide.
    solid.Rect()->sizeDelta.y = 1920.0f - Rect(*parts[0]).max.y + 5.0f;  // its foot just over the star's top
    app.Advance(0.5, kStep);
    for (Node* part : parts) EXPECT_FLOAT_EQ(Visibility(*part), 0.0f) << part->Name();
}
