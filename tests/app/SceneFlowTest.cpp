// The real scenes of the build: start, loading and "Game", and restarts of "Game" from the store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Launcher.h"
#include "engine/core/Application.h"
#include "engine/io/DataFolder.h"
#include "engine/store/Store.h"
#include "game/frame/DataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/RestartableHangar.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "publisher/ScopedLocale.h"
#include "publisher/consent/RegionIdentifier.h"

using namespace skyroutes;
using engine::Store;

namespace {

class SceneFlow : public ::testing::Test {
protected:
    SceneFlow() {
        const auto dir = std::filesystem::temp_directory_path() / ("skyroutes-flow-" + std::to_string(::getpid()));
        engine::DataFolder::Set(dir);
        if (!Store::Main().IsOpen()) Store::Main().Open(dir / "prefs.sqlite");
        Store::Main().DeleteAll();
        Store::Main().Save();
        Launcher::RegisterScenes(app);
        publisher::RegionIdentifier::hostOverride = "127.0.0.1:1";  // no country service: the system region decides
    }
    ~SceneFlow() override {
        Store::Main().DeleteAll();
        publisher::RegionIdentifier::hostOverride.clear();
    }

    std::string SceneName() { return app.Scenes().ActiveScene().Name(); }
    // Frames of 10 ms until the active scene is `name`; the seconds that took.
    double SecondsUntil(const std::string& name) {
        double seconds = 0;
        while (SceneName() != name && seconds < 10) {
            app.Step(0.01f);
            seconds += 0.01;
        }
        return seconds;
    }

    engine::Application app;
    const publisher::test::ScopedLocale locale{"C.UTF-8"};  // a region that is not asked for consent
};

TEST_F(SceneFlow, AFreshStartReachesTheGameAbout19SecondsAfterTheLoadingSceneOpens) {
    app.Scenes().LoadScene(scenes::kStart);
    SecondsUntil(scenes::kLoading);
    const double loading = SecondsUntil(scenes::kGame);
    EXPECT_GE(loading, 1.9);
    EXPECT_LE(loading, 1.95);
    ASSERT_TRUE(DataManager::instance);
    // The publisher's SDK object was started at the hand-over and lives on beside the game.
    engine::Node* sdk = app.Scenes().PersistentScene().Find("PeloraSDK");
    ASSERT_NE(sdk, nullptr);
    EXPECT_TRUE(sdk->ActiveInHierarchy());
    EXPECT_EQ(GameManager::instance->level, 1);
    app.Step(0.01f);
    EXPECT_TRUE(UIManager::instance->gamePanel->GetNode().ActiveInHierarchy());
}

TEST_F(SceneFlow, ARestartRebuildsTheGameWhileTheKeptManagersKeepTheirValues) {
    keys::tuto.Write(1);  // past the guided tutorial, which would set a new player's money again
    app.Scenes().LoadScene(scenes::kGame);
    app.Step(0.01f);
    GameManager* manager = GameManager::instance.Get();
    const engine::Ref<UIManager> firstUi = UIManager::instance;
    manager->AddMoney(750);
    manager->RestartScene();
    app.Step(0.01f);
    app.Step(0.01f);
    EXPECT_EQ(GameManager::instance.Get(), manager);
    EXPECT_EQ(GameManager::instance->money, 750);
    EXPECT_EQ(Store::Main().GetInt("money"), 750);
    // The first UI went with the scene it was built in (its memory may hold the new one).
    EXPECT_FALSE(firstUi);
    EXPECT_TRUE(UIManager::instance);
    EXPECT_EQ(SceneName(), scenes::kGame);
    // Only one manager of each kind lives, in the kept scene.
    EXPECT_EQ(app.Scenes().ActiveScene().Find("GameManager")->GetComponent<GameManager>(), nullptr);
}

class OpenCounter : public RestartableHangar {
public:
    int active = 0, opens = 0;
    void SetHangarActive(int value) override { active = value; }
    int GetHangarActive() const override { return active; }
    void OpenHangar() override { ++opens; }
};

TEST_F(SceneFlow, ARestartFromTheHangarReopensItAfterTheRebuild) {
    OpenCounter hangar;
    RestartableHangar::current = &hangar;
    app.Scenes().LoadScene(scenes::kGame);
    app.Step(0.01f);
    Store::Main().SetInt("hangar", 1);
    GameManager::instance->RestartSceneHangar();
    app.Advance(0.3, 0.01f);
    EXPECT_EQ(hangar.opens, 1);
    EXPECT_EQ(Store::Main().GetInt("hangarGM"), 0);
    RestartableHangar::current = nullptr;
}

}  // namespace
