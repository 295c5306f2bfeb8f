// The player's data, the game manager's money and level, level choice and the delay slots.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Resources.h"
#include "engine/store/Store.h"
#include "game/frame/DataManager.h"
#include "game/frame/DelayManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/LevelManager.h"
#include "game/frame/RestartableHangar.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "GameTestScene.h"

using namespace skyroutes;
using engine::Store;

namespace {

// Exercises the managers that outlast a single level: stored player data, money and level, level
// choice, the hangar restart and delayed callbacks. The managers are reached through static
// instances and read the store when they are added, so a test that needs a stored value writes it
// before calling AddManagers. Time moves only through app.Step and app.Advance, which makes the
// moment a delayed action fires exact to a frame. Static registrations made by a test are undone
// at its end, because they would outlive it.
class FrameManagers : public test::GameTest {
protected:
    // Both managers are created within one activation batch that lasts until this function
    // returns, with the data manager first. It takes the scene as a parameter so that the restart
    // tests can also use it as a scene builder.
    void AddManagers(engine::Scene& s) {
        engine::ActivationBatch batch;
        s.CreateNode("DataManager").AddComponent<DataManager>();
        s.CreateNode("GameManager").AddComponent<GameManager>();
    }
};

TEST_F(FrameManagers, AFirstRunReadsTheDefaults) {
    AddManagers(scene());
    EXPECT_EQ(DataManager::instance->level, 1);
    EXPECT_EQ(DataManager::instance->money, 0);
    EXPECT_TRUE(DataManager::instance->sound);
    EXPECT_TRUE(DataManager::instance->vibration);
    EXPECT_EQ(GameManager::instance->level, 1);
    EXPECT_EQ(keys::airport.ReadOrTaken(), 1);
    EXPECT_EQ(keys::priceOne.ReadOrTaken(), 500.0f);
    EXPECT_EQ(keys::priceFour.ReadOrTaken(), 5000.0f);
    EXPECT_EQ(keys::tuto.Read(), 0);
    // Loading never writes a default back.
    EXPECT_FALSE(Store::Main().Has("level"));
}

// A stored 2 tells "equal to one" apart from "not zero": only the first reading leaves sound off
// here.
TEST_F(FrameManagers, OnlyAStoredOneTurnsSoundOn) {
    Store::Main().SetInt("sound", 2);
    Store::Main().SetInt("vibration", 0);
    AddManagers(scene());
    EXPECT_FALSE(DataManager::instance->sound);
    EXPECT_FALSE(DataManager::instance->vibration);
}

// A key's name is its prefix and the number with no padding, so any separator belongs to the
// prefix, as in TargetList_0. Changing a prefix would orphan the values players have already
// stored under it.
TEST_F(FrameManagers, KeysBuiltFromANumberAppendItsPlainDigits) {
    EXPECT_EQ(keys::price(12).name, "price12");
    EXPECT_EQ(keys::targetList(0).name, "TargetList_0");
    EXPECT_EQ(keys::planeSpeed(3).name, "plane-speed3");
    EXPECT_EQ(keys::sp(1).ReadOrTaken(), 55);
}

TEST_F(FrameManagers, ASecondManagerDestroysItselfAndLeavesTheFirstUntouched) {
    AddManagers(scene());
    DataManager* first = DataManager::instance.Get();
    GameManager* firstGame = GameManager::instance.Get();
    GameManager::instance->AddMoney(40);
    Store::Main().SetInt("money", 999);  // a second manager would read this
    AddManagers(scene());
    EXPECT_EQ(DataManager::instance.Get(), first);
    EXPECT_EQ(GameManager::instance.Get(), firstGame);
    EXPECT_EQ(DataManager::instance->money, 40);
    // The node is still found by name; it is the manager component on it that is gone.
    EXPECT_EQ(scene().Find("DataManager")->GetComponent<DataManager>(), nullptr);
    EXPECT_EQ(scene().Find("GameManager")->GetComponent<GameManager>(), nullptr);
}

// 300 - 500 gives -200 with no stop at zero, so a caller that must not overspend has to check the
// balance itself. The sum has to agree in the game manager, the data manager and the store.
TEST_F(FrameManagers, AddMoneyStoresTheSumAtOnceWithoutAnyBound) {
    Store::Main().SetInt("money", 300);
    AddManagers(scene());
    GameManager::instance->AddMoney(-500);
    EXPECT_EQ(GameManager::instance->money, -200);
    EXPECT_EQ(DataManager::instance->money, -200);
    EXPECT_EQ(Store::Main().GetInt("money"), -200);
    EXPECT_FALSE(Store::Main().HasPendingChanges());  // flushed
    GameManager::instance->LevelUp();
    EXPECT_EQ(Store::Main().GetInt("level"), 2);
}

// With 10 levels and a loop start of 3, the loop covers levels 3 to 10, which is 8 long. Past the
// last level the result is 3 + (level - 11) % 8: level 18 gives 3 + 7 = 10, level 19 is back at 3,
// and level 100 gives 3 + 89 % 8 = 4.
TEST(LevelResource, LevelsPastTheLastLoopFromTheLoopStart) {
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {10, 10}, {11, 3}, {12, 4}, {18, 10}, {19, 3}, {27, 3}, {100, 4}};
    for (auto [level, resource] : cases) EXPECT_EQ(LevelManager::LevelResourceFor(level, 10, 3), resource) << level;
}

TEST_F(FrameManagers, ConstructLevelInstantiatesTheLevelResourceWhenAutoLevelIsOn) {
    AddManagers(scene());
    // Level 11 is one past the tenth, so it maps to the loop start and the resource registered
    // below is level-3.
    GameManager::instance->level = 11;
    GameManager::instance->autoLevel = true;
    engine::Resources::Register("levels/level-3", [](engine::Node&) {});
    auto& levels = scene().CreateNode("LevelManager").AddComponent<LevelManager>();
    int starts = 0;
    // Listening after the component is added is still early enough, because the start event comes
    // with the first frame.
    levels.startEvent.Add([&] { ++starts; });
    app.Step(0.01f);
    EXPECT_EQ(starts, 1);
    EXPECT_NE(scene().Find("level-3"), nullptr);
    // The resource registry is static, so the builder would otherwise stay registered for later
    // tests.
    engine::Resources::UnregisterAll();
}

TEST_F(FrameManagers, SuccessDeletesTheLevelSessionAndLevelsUp) {
    AddManagers(scene());
    auto& levels = scene().CreateNode("LevelManager").AddComponent<LevelManager>();
    std::vector<bool> ends;
    levels.endGameEvent.Add([&](bool success) { ends.push_back(success); });
    Store::Main().SetInt("levelSession", 5);
    levels.Success();
    EXPECT_FALSE(Store::Main().Has("levelSession"));
    EXPECT_EQ(GameManager::instance->level, 2);
    // Failing after a success still reports its own end: the event passes true for the first call
    // and false for the second.
    levels.Fail();
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
}

// Records what the game manager asks of a hangar without any hangar scene. Tests publish it
// through the static RestartableHangar::current as a raw pointer to a local, so they must reset
// that pointer before the object goes out of scope.
class FakeHangar : public RestartableHangar {
public:
    int active = 0;
    int opens = 0;
    void SetHangarActive(int value) override { active = value; }
    int GetHangarActive() const override { return active; }
    void OpenHangar() override { ++opens; }
};

TEST_F(FrameManagers, ARestartFromTheHangarReopensIt015SecondsAfterTheReload) {
    FakeHangar hangar;
    RestartableHangar::current = &hangar;
    // The builder runs on every load, so the managers are added again after the reload as well.
    app.Scenes().Register(scenes::kGame, [this](engine::Scene& s) { AddManagers(s); });
    app.Scenes().LoadScene(scenes::kGame);
    app.Step(0.01f);
    Store::Main().SetInt("hangar", 1);
    GameManager::instance->RestartSceneHangar();
    EXPECT_EQ(Store::Main().GetInt("hangarGM"), 1);
    app.Step(0.01f);  // the reload happens at the end of this frame
    // Two checks bracket the delay: 0.12 seconds after the reload nothing has opened, and at 0.17
    // the hangar has opened exactly once. The hangarGM request sits in the store, where it
    // survives the reload, and is back at 0 after the opening so that it cannot repeat.
    app.Advance(0.12, 0.01f);
    EXPECT_EQ(hangar.opens, 0);
    app.Advance(0.05, 0.01f);
    EXPECT_EQ(hangar.opens, 1);
    EXPECT_EQ(Store::Main().GetInt("hangarGM"), 0);
    EXPECT_EQ(GameManager::instance->isHangar, 0);
    // A plain restart does not open it.
    GameManager::instance->RestartScene();
    app.Advance(0.5, 0.01f);
    EXPECT_EQ(hangar.opens, 1);
    RestartableHangar::current = nullptr;
}

TEST_F(FrameManagers, AFreshInstallRunsNoHangarCheck) {
    FakeHangar hangar;
    RestartableHangar::current = &hangar;
    app.Scenes().Register(scenes::kGame, [this](engine::Scene& s) { AddManagers(s); });
    app.Scenes().LoadScene(scenes::kGame);
    // Half a second is well past the 0.15 second delay, so a wrongly scheduled check would have
    // shown up.
    app.Advance(0.5, 0.01f);
    EXPECT_EQ(hangar.opens, 0);
    EXPECT_EQ(GameManager::instance->isHangar, 0);
    RestartableHangar::current = nullptr;
}

// Each test gets a fresh DelayManager in its own scene. The type of the first argument picks the
// kind of delay: a float is a duration in seconds, an int is a number of frames.
class DelaySlots : public test::GameTest {
protected:
    DelayManager& delays = scene().CreateNode("DelayManager").AddComponent<DelayManager>();
    std::vector<std::string> fired;
};

TEST_F(DelaySlots, ANewDurationReplacesThePendingOne) {
    delays.Delay(0.5f, [&] { fired.push_back("f"); });
    app.Advance(0.2, 0.1f);
    delays.Delay(1.0f, [&] { fired.push_back("g"); });
    // The first callback was due at 0.5 and the second, set at 0.2, is due at 1.2. At 1.1 neither
    // has run, which shows that the first was dropped and that the new time counts from its own
    // call.
    app.Advance(0.9, 0.1f);
    EXPECT_TRUE(fired.empty());
    app.Advance(0.1, 0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"g"}));
}

TEST_F(DelaySlots, AFrameCountOfOneOrLessFiresAtTheNextFrame) {
    for (int count : {1, 0, -3}) {
        fired.clear();
        delays.Delay(count, [&] { fired.push_back("f"); });
        app.Step(0.01f);
        EXPECT_EQ(fired.size(), 1u) << count;
    }
}

TEST_F(DelaySlots, CancelAllMeansNothingFires) {
    delays.Delay(2.0f, [&] { fired.push_back("f"); });
    delays.Delay(3, [&] { fired.push_back("g"); });
    delays.CancelAll();
    // Thirty frames over three seconds outlast both the two-second delay and the three-frame one.
    app.Advance(3.0, 0.1f);
    EXPECT_TRUE(fired.empty());
}

// The inner delay would be due about 0.1 seconds after the first, yet nothing more fires in a full
// second. Code that wants a repeating action cannot re-arm the delay from its own callback.
TEST_F(DelaySlots, ADelaySetInsideItsOwnCallbackIsLost) {
    delays.Delay(0.1f, [&] {
        fired.push_back("f");
        delays.Delay(0.1f, [&] { fired.push_back("again"); });
    });
    app.Advance(1.0, 0.05f);
    EXPECT_EQ(fired, (std::vector<std::string>{"f"}));
}

}  // namespace
