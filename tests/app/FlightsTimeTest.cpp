// The real scene "Game" and its time manager: the VIP customer's timing and draw, and the reload of
// the scene when the app is sent to the background after a time save.
#include <gtest/gtest.h>

#include <string>

#include "app/Launcher.h"
#include "app/templates/Templates.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/flights/AirPort.h"
#include "game/flights/TimeManager.h"
#include "game/economy/GamePanel.h"
#include "game/frame/RestartableHangar.h"
#include "game/frame/UIManager.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "game/world/LevelContainer.h"
#include "game/GameTestScene.h"

using namespace skyroutes;

namespace {

class HangarStandIn : public RestartableHangar {
public:
    int active = 0;
    HangarStandIn() { current = this; }
    ~HangarStandIn() override { current = nullptr; }
    void SetHangarActive(int hangarActive) override { active = hangarActive; }
    int GetHangarActive() const override { return active; }
    void OpenHangar() override {}
};

class FlightsTime : public test::GameTest {
protected:
    FlightsTime() {
        RegisterTemplates();
        keys::airport.Write(3);
        Launcher::RegisterScenes(app);
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Advance(1.5, 0.01f);
    }
    ~FlightsTime() override { engine::Resources::UnregisterAll(); }

    TimeManager& clock() { return *TimeManager::instance; }
    LevelContainer& world() { return *LevelContainer::instance; }
    int VipAirports() {
        int count = 0;
        for (int k = 0; k < static_cast<int>(world().Airports.size()); ++k)
            if (AirPort* airport = world().AirportAt(k); airport && airport->vip) ++count;
        return count;
    }
    // Leaves a node in the running scene: it is gone once the scene is rebuilt.
    void Mark() { scene().CreateNode("Marker"); }
    bool Reloaded() { return scene().Find("Marker") == nullptr; }
};

TEST_F(FlightsTime, WithAMaximumOf150TheCustomerComesWhenTheCountReaches151) {
    app.Step(0.0f);
    clock().vipTimerCount = 0;
    clock().vipTimerMax = 150;
    const float from = engine::Time::time;
    int lastCount = 0;
    while (VipAirports() == 0 && engine::Time::time - from < 160.0f) {
        lastCount = clock().vipTimerCount;
        app.Step(0.05f);
    }
    ASSERT_EQ(VipAirports(), 1);
    EXPECT_EQ(lastCount, 150);
    EXPECT_GT(engine::Time::time - from, 150.0f);
    EXPECT_LE(engine::Time::time - from, 151.05f);
    EXPECT_LT(clock().rndVıp, world().levelCount);
    AirPort& chosen = *world().AirportAt(clock().rndVıp);
    EXPECT_TRUE(chosen.vip);
    EXPECT_TRUE(chosen.VIPCustomer->ActiveSelf());
    // Rearmed with a drawn gap of 121 to 220 s.
    EXPECT_EQ(clock().vipTimerCount, 0);
    EXPECT_GE(clock().vipTimerMax, 120);
    EXPECT_LT(clock().vipTimerMax, 220);
}

TEST_F(FlightsTime, WithNoEmptyAirportTheDrawSkipsThisTurn) {
    for (int k = 0; k < world().levelCount; ++k) world().AirportAt(k)->inFly = true;
    clock().VIPCustomer();
    EXPECT_EQ(VipAirports(), 0);
    bool logged = false;
    for (const std::string& line : engine::Log::Recent()) logged = logged || line.find("no empty airport") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(FlightsTime, PausingAfterASaveReloadsTheSceneAndBeforeItDoesNot) {
    Mark();
    app.SetPaused(true);
    app.Step(0.01f);
    app.SetPaused(false);
    EXPECT_FALSE(Reloaded()) << "no save yet";

    app.Advance(1.0, 0.01f);  // the first time save, 2.15 s into the run
    Mark();
    app.SetPaused(true);
    app.Step(0.01f);
    app.SetPaused(false);
    app.Step(0.01f);
    EXPECT_TRUE(Reloaded());
    EXPECT_EQ(keys::hangarGM.Read(), 0);
}

TEST_F(FlightsTime, PausingWithTheHangarOpenUsesTheHangarReload) {
    HangarStandIn hangar;
    hangar.active = 1;
    app.Advance(1.0, 0.01f);
    Mark();
    app.SetPaused(true);
    app.Step(0.01f);
    app.SetPaused(false);
    app.Step(0.01f);
    EXPECT_TRUE(Reloaded());
    EXPECT_EQ(keys::hangarGM.Read(), 1);
}

// The game panel forgets the saved bar when it starts; the time manager must have read it first.
TEST_F(FlightsTime, TheSavedCityBarIsRestoredAtALaunchAndSavedAgainWithTheTime) {
    keys::barval.Write(0.3f);
    app.Scenes().LoadScene(scenes::kGame);
    app.Step(0.0f);
    app.Step(0.01f);
    engine::ProgressBar& bar = *UIManager::instance->gamePanel->levelbar;
    EXPECT_FLOAT_EQ(bar.value, 0.3f);
    bar.value = 0.45f;
    app.Advance(2.3, 0.01f);
    EXPECT_FLOAT_EQ(keys::barval.Read(), 0.45f);
}

}  // namespace
