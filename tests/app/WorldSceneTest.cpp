// The real scene "Game": a fresh install's world and caption, an unlock seen through the camera
// and the way back, and a HUD that reads and taps well on portrait phones.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/Launcher.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/frame/SceneNames.h"
#include "game/frame/UIManager.h"
#include "game/world/CameraManager.h"
#include "game/world/LevelContainer.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using engine::Node;

namespace {

class WorldScene : public test::GameTest {
protected:
    explicit WorldScene(engine::Vec2 screen = engine::Screen::kDefaultSize) {
        engine::Screen::SetSize(screen);
        Launcher::RegisterScenes(app);
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Step(0.01f);
    }
    ~WorldScene() override { engine::Screen::SetSize(engine::Screen::kDefaultSize); }

    Node& Find(const char* path) { return *app.Scenes().Find(path); }
    LevelContainer& world() { return *LevelContainer::instance; }
};

TEST_F(WorldScene, AFreshInstallShowsLondonAndParisAndNamesRome) {
    EXPECT_TRUE(Find("Globe/Airports/LONDON").ActiveSelf());
    EXPECT_TRUE(Find("Globe/Airports/PARIS").ActiveSelf());
    EXPECT_FALSE(Find("Globe/Airports/ROME").ActiveSelf());
    EXPECT_EQ(world().levelbartext->GetText(), "NEXT: ROME");
    EXPECT_TRUE(Find("Canvas/Cover").ActiveSelf());
    app.Advance(1.3, 0.01f);
    EXPECT_FALSE(Find("Canvas/Cover").ActiveSelf());
}

TEST_F(WorldScene, AnUnlockShowsTheNewCityFromAboveAndContinueTurnsBack) {
    app.Advance(1.0, 0.01f);
    const engine::Vec3 before = world().cam->Position();
    UIManager::instance->gamePanel->levelbar->value = 1.0f;
    app.Advance(2.0, 0.01f);
    const engine::Vec3 rome = engine::Normalize(Find("Globe/Airports/ROME").Position());
    EXPECT_GT(glm::dot(engine::Normalize(world().cam->Position()), rome), 0.9999f);
    Node& go = Find("Canvas/GamePanel/CityPanel/Continue");
    ASSERT_TRUE(go.GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(Find("Canvas/GamePanel/CityPanel").ActiveSelf());
    EXPECT_TRUE(Find("Canvas/GamePanel/Fleet").ActiveSelf());
    app.Advance(2.0, 0.01f);
    EXPECT_TRUE(CameraManager::instance->Enabled());
    EXPECT_LT(glm::distance(world().cam->Position(), before), 0.05f);
}

std::vector<Node*> Subtree(Node& root) {
    std::vector<Node*> nodes{&root};
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const auto& child : nodes[i]->Children()) nodes.push_back(child.get());
    return nodes;
}

class HudLayout : public WorldScene, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    HudLayout() : WorldScene(GetParam()) {}
};

TEST_P(HudLayout, EveryTextIsAtLeast36CanvasUnits) {
    for (Node* node : Subtree(Find("Canvas"))) {
        if (const auto* text = node->GetComponent<engine::Text>()) {
            EXPECT_GE(text->fontSize, 36.0f) << node->Path();
        }
    }
}

TEST_P(HudLayout, EveryButtonNamesTheOperationsItIsBoundTo) {
    const std::regex operation("[A-Z][A-Za-z]*\\.[A-Z][A-Za-z]*");
    for (Node* node : Subtree(Find("Canvas"))) {
        const auto* button = node->GetComponent<engine::Button>();
        if (!button) continue;
        EXPECT_FALSE(button->HandlerNames().empty()) << node->Path();
        for (const std::string& name : button->HandlerNames()) EXPECT_TRUE(std::regex_match(name, operation)) << name;
    }
}

// What is on screen together at rest: inside the screen and clear of each other.
TEST_P(HudLayout, TheHudsPartsLieOnScreenWithoutOverlapping) {
    const engine::UiRect screen = Find("Canvas").GetComponent<engine::Canvas>()->Rect();
    std::vector<std::pair<std::string, engine::UiRect>> parts;
    for (const char* path : {"Canvas/GamePanel/CoinPanel", "Canvas/GamePanel/Level", "Canvas/GamePanel/Restart",
                             "Canvas/GamePanel/SettingsSlot", "Canvas/GamePanel/LevelBar",
                             "Canvas/GamePanel/LevelBar/Caption", "Canvas/GamePanel/Upgrade", "Canvas/GamePanel/Fleet"})
        parts.emplace_back(path, engine::UiLayout::WorldRect(Find(path)));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const engine::UiRect& r = parts[i].second;
        EXPECT_TRUE(r.min.x >= screen.min.x && r.min.y >= screen.min.y && r.max.x <= screen.max.x && r.max.y <= screen.max.y)
            << parts[i].first;
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const engine::UiRect overlap = r.Intersect(parts[j].second);
            EXPECT_TRUE(overlap.Width() == 0.0f || overlap.Height() == 0.0f) << parts[i].first << " / " << parts[j].first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, HudLayout,
                         ::testing::Values(engine::Vec2(540.0f, 960.0f), engine::Vec2(1080.0f, 1920.0f),
                                           engine::Vec2(720.0f, 1600.0f)));

}  // namespace
