// The real scene "Game" on a screen wider than tall: the fleet stands as a column at one side, the
// globe and the HUD over it keep to the rest, every text reads at least as large as on a phone,
// the sun stands clear of the globe, and a turn of the screen keeps what the player had open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/Launcher.h"
#include "app/content/WorldCities.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiLayout.h"
#include "game/economy/ProgressRunning.h"
#include "game/frame/SceneNames.h"
#include "game/frame/UIManager.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 kPhone{540.0f, 960.0f};
constexpr Vec2 kLandscape{1280.0f, 720.0f};

// The size the UI lays out against and the size the render world projects against, as a resized
// window sets both.
void SetScreen(Vec2 size) {
    engine::Screen::SetSize(size);
    engine::RenderWorld::Current().SetScreenSize(size);
}

class LandscapeScene : public test::GameTest {
protected:
    explicit LandscapeScene(Vec2 screen = kLandscape) {
        SetScreen(screen);
        Launcher::RegisterScenes(app);
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Step(0.01f);
    }
    ~LandscapeScene() override {
        SetScreen(engine::Screen::kDefaultSize);
        engine::TextScale::Set(engine::TextScale::kDefaultPercent);
    }

    Node& Find(const std::string& path) {
        Node* node = app.Scenes().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    engine::UiRect Rect(const std::string& path) { return engine::UiLayout::WorldRect(Find(path)); }
    engine::UiRect ScreenRect() { return Find("Canvas").GetComponent<engine::Canvas>()->Rect(); }
    void Turn(Vec2 screen) {
        SetScreen(screen);
        app.Step(0.01f);
    }
};

std::vector<Node*> Subtree(Node& root) {
    std::vector<Node*> nodes{&root};
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const auto& child : nodes[i]->Children()) nodes.push_back(child.get());
    return nodes;
}

std::string Span(const engine::UiRect& r) {
    return "(" + std::to_string(r.min.x) + "," + std::to_string(r.min.y) + ")-(" + std::to_string(r.max.x) + "," +
           std::to_string(r.max.y) + ")";
}

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    const engine::UiRect both = a.Intersect(b);
    return both.Width() > 0.0f && both.Height() > 0.0f;
}

bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
    constexpr float kSlack = 1e-2f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack && inner.max.x <= outer.max.x + kSlack &&
           inner.max.y <= outer.max.y + kSlack;
}

constexpr const char* kTopBar[] = {"Canvas/GamePanel/CoinPanel", "Canvas/GamePanel/Level", "Canvas/GamePanel/Restart",
                                   "Canvas/GamePanel/SettingsSlot", "Canvas/GamePanel/StatisticsButton"};

class LandscapeHud : public LandscapeScene, public ::testing::WithParamInterface<int> {
protected:
    LandscapeHud() {
        engine::TextScale::Set(GetParam());
        app.Step(0.01f);
    }
};

// A column at the right from under the top bar nearly to the foot, not a strip across the middle.
TEST_P(LandscapeHud, TheFleetStandsAsAColumnAtTheRightFromUnderTheTopBarToTheFoot) {
    const engine::UiRect screen = ScreenRect();
    const engine::UiRect fleet = Rect("Canvas/GamePanel/Fleet");
    EXPECT_TRUE(Inside(fleet, screen)) << Span(fleet);
    EXPECT_GE(fleet.min.x, screen.Center().x) << Span(fleet);
    EXPECT_GE(fleet.max.x, screen.max.x - 0.03f * screen.Width()) << Span(fleet);
    EXPECT_LE(fleet.min.y, screen.min.y + 0.03f * screen.Height()) << Span(fleet);
    EXPECT_GE(fleet.Height(), 0.7f * screen.Height()) << Span(fleet);
    for (const char* part : kTopBar) EXPECT_LE(fleet.max.y, Rect(part).min.y) << part;
}

// Everything the HUD shows at rest, the upgrade button with its hint and the collect-all tab
// among them, lies on screen clear of the rest; the cards' list fills the column under its header.
TEST_P(LandscapeHud, TheHudsPartsLieOnScreenClearOfEachOtherAndTheCardsFillTheColumn) {
    for (const char* shown : {"Canvas/GamePanel/Upgrade", "Canvas/GamePanel/Upgrade/Hint", "Canvas/GamePanel/Fleet/Header/CollectAll"})
        Find(shown).SetActive(true);
    app.Step(0.01f);
    const engine::UiRect screen = ScreenRect();
    std::vector<std::pair<std::string, engine::UiRect>> parts;
    for (const char* path : kTopBar) parts.emplace_back(path, Rect(path));
    for (const char* path : {"Canvas/GamePanel/LevelBar", "Canvas/GamePanel/LevelBar/Caption", "Canvas/GamePanel/LevelBar/Caption/Lock",
                             "Canvas/GamePanel/Upgrade", "Canvas/GamePanel/Upgrade/Hint", "Canvas/GamePanel/Fleet",
                             "Canvas/GamePanel/Fleet/Header/CollectAll"})
        parts.emplace_back(path, Rect(path));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i].second, screen)) << parts[i].first << " " << Span(parts[i].second);
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (parts[j].first.rfind(parts[i].first + "/", 0) == 0) continue;  // a part and what stands on it
            EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
                << parts[i].first << " / " << parts[j].first << ": " << Span(parts[i].second) << " / " << Span(parts[j].second);
        }
    }
    const engine::UiRect fleet = Rect("Canvas/GamePanel/Fleet");
    const engine::UiRect header = Rect("Canvas/GamePanel/Fleet/Header");
    const engine::UiRect cards = Rect("Canvas/GamePanel/Fleet/Cards");
    EXPECT_FALSE(Overlap(header, cards)) << Span(header) << " / " << Span(cards);
    EXPECT_TRUE(Inside(cards, fleet)) << Span(cards);
    EXPECT_GE(cards.Height(), 0.7f * fleet.Height()) << Span(cards);
}

INSTANTIATE_TEST_SUITE_P(TextSizes, LandscapeHud, ::testing::Values(100, 125, 150));

// Pixels per canvas unit of a text where it is drawn.
float DrawnScale(const Node& node) {
    const engine::Canvas* canvas = engine::Canvas::RootOf(node);
    return canvas ? engine::UiLayout::CanvasScale(node).y * canvas->ScaleFactor() : 0.0f;
}

std::map<const Node*, float> ShownTexts(engine::Scene& scene) {
    std::map<const Node*, float> shown;
    for (const auto& root : scene.Roots())
        for (Node* node : Subtree(*root))
            if (node->ActiveInHierarchy() && node->GetComponent<engine::Text>() && engine::Canvas::RootOf(*node))
                shown[node] = DrawnScale(*node);
    return shown;
}

// The same texts, the globe's names and badges among them, turned from a phone held upright to a
// landscape window: none is drawn smaller than the phone draws it.
TEST_F(LandscapeScene, EveryTextShowsAtLeastAsLargeOnALandscapeScreenAsOnAPhone) {
    for (int number = 1; number <= 3; ++number)
        if (Node* airport = Find("Globe/Airports").Child(static_cast<std::size_t>(number - 1))) airport->SetActive(true);
    Turn(kPhone);
    app.Step(0.01f);
    const std::map<const Node*, float> phone = ShownTexts(scene());
    Turn(kLandscape);
    app.Step(0.01f);
    const std::map<const Node*, float> wide = ShownTexts(scene());
    int compared = 0;
    bool sawGlobeName = false;
    for (const auto& [node, scale] : phone) {
        const auto there = wide.find(node);
        if (there == wide.end() || scale <= 0.0f) continue;
        ++compared;
        sawGlobeName = sawGlobeName || node->Path().rfind("Globe/", 0) == 0;
        EXPECT_GE(there->second, scale * 0.999f) << node->Path();
    }
    EXPECT_GT(compared, 0);
    EXPECT_TRUE(sawGlobeName) << "the globe's names are texts the player reads too";
}

// Where the camera draws a world point, in screen pixels.
Vec2 OnScreen(Vec3 world) {
    const Vec3 at = engine::Camera::Main()->WorldToScreenPoint(world);
    return {at.x, at.y};
}

// The globe's middle lies in the middle of the part of the screen the fleet's column leaves free,
// and in the screen's middle on a phone; turning back and forth moves it at once.
TEST_F(LandscapeScene, TheGlobeSitsInTheMiddleOfThePartTheFleetLeavesFree) {
    app.Step(0.01f);
    const float scale = Find("Canvas").GetComponent<engine::Canvas>()->ScaleFactor();
    const float freeMiddle = Rect("Canvas/GamePanel/Fleet").min.x * scale * 0.5f;
    const Vec3 centre = Find("Globe").Position();
    EXPECT_NEAR(OnScreen(centre).x, freeMiddle, 0.01f * kLandscape.x);
    Turn(kPhone);
    EXPECT_NEAR(OnScreen(centre).x, kPhone.x * 0.5f, 0.5f);
    Turn(kLandscape);
    EXPECT_NEAR(OnScreen(centre).x, freeMiddle, 0.01f * kLandscape.x);
}

// A tap where the globe is drawn reaches the globe: the ray through the globe's drawn middle passes
// through its centre, so dragging and picking follow the moved view.
TEST_F(LandscapeScene, ARayThroughTheGlobesDrawnMiddlePassesThroughItsCentre) {
    app.Step(0.01f);
    const Vec3 centre = Find("Globe").Position();
    const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(OnScreen(centre));
    const Vec3 along = ray.origin + ray.direction * glm::dot(centre - ray.origin, ray.direction);
    EXPECT_LT(glm::distance(along, centre), 1e-3f);
}

// How far from its middle anything of `node`'s meshes reaches, in world units.
float Reach(Node& node) {
    float reach = 0.0f;
    for (Node* part : Subtree(node))
        if (const auto* mesh = part->GetComponent<engine::MeshRenderer>())
            if (mesh->mesh)
                reach = std::max(reach, glm::distance(node.Position(), part->Position()) + glm::length(mesh->mesh->GetBounds().center) +
                                          glm::length(mesh->mesh->GetBounds().extents));
    return reach;
}

// The sun, with its rays, lies wholly outside the globe's outline as the camera first sees it, so
// the globe never cuts it into a disc that passes for a stray coin.
TEST_F(LandscapeScene, TheSunStandsClearOfTheGlobesOutlineAsTheCameraFirstSeesIt) {
    Node& sun = Find("Sky/Sun");
    const float reach = Reach(sun);
    const Vec3 eye = engine::Camera::Main()->GetNode().Position();
    const Vec3 centre = Find("Globe").Position();
    const float globeRadius = content::WorldCities::kGlobeRadius;
    const float toSun = glm::distance(eye, sun.Position());
    const float apart = std::acos(glm::dot(glm::normalize(sun.Position() - eye), glm::normalize(centre - eye)));
    const float globeAngle = std::asin(globeRadius / glm::distance(eye, centre));
    EXPECT_GT(apart, globeAngle + std::atan(reach / toSun));
}

// A fleet the player shut stays shut through a turn and back, showing its header at the foot of its
// column; an open one stays open.
TEST_F(LandscapeScene, AShutFleetStaysShutThroughATurnAndAnOpenOneOpen) {
    ProgressRunning& running = *ProgressRunning::instance;
    const auto shownAboveFoot = [&] { return Rect("Canvas/GamePanel/Fleet").max.y - ScreenRect().min.y; };
    const float open = shownAboveFoot();
    running.ClosePanel();
    app.Advance(1.0, 0.02f);
    const float shutWide = shownAboveFoot();
    EXPECT_LT(shutWide, 0.25f * open);
    EXPECT_GT(shutWide, Rect("Canvas/GamePanel/Fleet/Header").Height());
    Turn(kPhone);
    const float shutTall = shownAboveFoot();
    EXPECT_LT(shutTall, 0.5f * Rect("Canvas/GamePanel/Fleet").Height());
    Turn(kLandscape);
    EXPECT_NEAR(shownAboveFoot(), shutWide, 0.5f);
    EXPECT_GE(Rect("Canvas/GamePanel/Fleet").min.x, ScreenRect().Center().x) << "shut at the foot of its column";
    running.OpenPanel();
    app.Advance(1.0, 0.02f);
    EXPECT_NEAR(shownAboveFoot(), open, 0.5f);
    Turn(kPhone);
    Turn(kLandscape);
    EXPECT_NEAR(shownAboveFoot(), open, 0.5f);
}

// The screen rect, in pixels, the camera draws a sphere in: its outline sampled all round.
engine::UiRect DrawnOutline(Vec3 centre, float radius) {
    const Vec3 eye = engine::Camera::Main()->GetNode().Position();
    const float distance = glm::distance(eye, centre);
    const Vec3 toEye = glm::normalize(eye - centre);
    const Vec3 across = glm::normalize(glm::cross(toEye, std::abs(toEye.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    const Vec3 up = glm::cross(toEye, across);
    // The outline is the circle where the lines from the eye touch the sphere.
    const Vec3 middle = centre + toEye * (radius * radius / distance);
    const float ring = radius * std::sqrt(1.0f - radius * radius / (distance * distance));
    engine::UiRect drawn{OnScreen(middle), OnScreen(middle)};
    constexpr int kSamples = 72;
    for (int i = 0; i < kSamples; ++i) {
        const float angle = 2.0f * engine::kPi * static_cast<float>(i) / kSamples;
        const Vec2 at = OnScreen(middle + ring * (std::cos(angle) * across + std::sin(angle) * up));
        drawn.min = glm::min(drawn.min, at);
        drawn.max = glm::max(drawn.max, at);
    }
    return drawn;
}

// Pixels of a canvas rect, from the screen's bottom-left corner.
engine::UiRect Pixels(const engine::UiRect& rect, float scale) { return {rect.min * scale, rect.max * scale}; }

class LandscapeGlobe : public LandscapeHud {};

// The globe at rest shows whole, with a margin, in the part of the screen below the top bar, its
// shade's solid band and the city bar's caption, left of the fleet's column, at every text size.
TEST_P(LandscapeGlobe, TheGlobeShowsWholeBelowTheTopBarAndBesideTheFleet) {
    const float scale = Find("Canvas").GetComponent<engine::Canvas>()->ScaleFactor();
    const engine::UiRect globe = DrawnOutline(Find("Globe").Position(), content::WorldCities::kGlobeRadius);
    const float margin = 0.02f * kLandscape.y;
    float below = kLandscape.y;
    for (const char* part : kTopBar) below = std::min(below, Pixels(Rect(part), scale).min.y);
    for (const char* part : {"Canvas/GamePanel/TopStrip/Solid", "Canvas/GamePanel/LevelBar/Caption"})
        below = std::min(below, Pixels(Rect(part), scale).min.y);
    const engine::UiRect free{{margin, margin}, {Pixels(Rect("Canvas/GamePanel/Fleet"), scale).min.x - margin, below - margin}};
    EXPECT_TRUE(Inside(globe, free)) << Span(globe) << " in " << Span(free);
    EXPECT_GE(globe.Height(), 0.5f * kLandscape.y) << "still the screen's subject";
}

// The sun, rays and all, is drawn whole or not at all, never an edge of it peeking in at the
// screen's border, held upright or on its side.
TEST_P(LandscapeGlobe, TheSunIsDrawnWholeOrNotAtAll) {
    Node& sun = Find("Sky/Sun");
    const float reach = Reach(sun);
    for (const Vec2 screen : {kLandscape, kPhone}) {
        Turn(screen);
        app.Step(0.01f);
        const engine::UiRect drawn = DrawnOutline(sun.Position(), reach);
        const engine::UiRect whole{{0.0f, 0.0f}, screen};
        EXPECT_TRUE(Inside(drawn, whole) || !Overlap(drawn, whole)) << screen.x << "x" << screen.y << ": " << Span(drawn);
    }
}

// The fleet's tutorial texts stand in the fleet's column, clear of the globe and of the flight
// they speak of.
TEST_P(LandscapeGlobe, TheFleetsTutorialTextsKeepOffTheGlobe) {
    const float scale = Find("Canvas").GetComponent<engine::Canvas>()->ScaleFactor();
    const engine::UiRect globe = DrawnOutline(Find("Globe").Position(), content::WorldCities::kGlobeRadius);
    for (const char* name : {"TutoText1", "TutoText3", "TutoText4", "TutoText5"}) {
        const std::string path = std::string("Canvas/Tutorial/") + name;
        Find(path).SetActive(true);
        app.Step(0.01f);
        const engine::UiRect plate = Pixels(Rect(path), scale);
        EXPECT_FALSE(Overlap(plate, globe)) << name << " " << Span(plate) << " / " << Span(globe);
        EXPECT_TRUE(Inside(plate, Pixels(ScreenRect(), scale))) << name << " " << Span(plate);
    }
}

INSTANTIATE_TEST_SUITE_P(TextSizes, LandscapeGlobe, ::testing::Values(100, 125, 150));

}  // namespace
