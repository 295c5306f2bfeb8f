// The real scene "Game" with its sound: each moment of play sounds its own effect through the
// kept sound manager, a failed purchase and a relaunch's restored flights stay silent, and every
// sounding button runs its game operation first.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/content/GameSounds.h"
#include "app/scenes/SoundBuilder.h"
#include "app/templates/Templates.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/ui/Button.h"
#include "game/flights/ItemPlane.h"
#include "game/frame/SceneNames.h"
#include "game/frame/SoundManager.h"
#include "game/frame/StoreKeys.h"
#include "game/world/LevelContainer.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using content::GameSounds;

namespace {

class SoundScene : public test::GameTest {
protected:
    SoundScene() {
        RegisterTemplates();
        Launcher::RegisterScenes(app);
    }
    ~SoundScene() override {
        engine::Resources::UnregisterAll();
        engine::Clock::SetOffset(0.0);
    }

    void Launch(int money) {
        keys::money.Write(money);
        keys::tuto.Write(1);  // past the guided tutorial, which would set a new player's money
        Relaunch();
    }
    void Relaunch() {
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Advance(1.5, 0.01f);  // the cover lifts
    }

    std::vector<engine::Button*> Buttons(bool includeInactive) {
        std::vector<engine::Button*> all;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(all, includeInactive);
        return all;
    }
    // Taps the first active button bound to `handler`, without running a frame, so that even the
    // shortest effect is still sounding.
    void Tap(const std::string& handler) {
        for (engine::Button* button : Buttons(false)) {
            const auto names = button->HandlerNames();
            if (std::find(names.begin(), names.end(), handler) == names.end()) continue;
            ASSERT_TRUE(button->Click()) << handler;
            return;
        }
        FAIL() << "no active button bound to " << handler;
    }
    void TapAndWait(const std::string& handler) {
        Tap(handler);
        app.Advance(0.5, 0.01f);
    }

    static bool Playing(const char* effect) {
        for (const Sound& sound : SoundManager::instance->sounds)
            if (sound.name == effect) return sound.source && sound.source->IsPlaying();
        return false;
    }
    // How often the effect's clip was started since the sound backend last forgot.
    static long Starts(const char* effect) {
        const auto& backend = dynamic_cast<engine::NullAudioBackend&>(engine::AudioSystem::Current().Backend());
        return std::count_if(backend.Recorded().begin(), backend.Recorded().end(),
                             [effect](const engine::NullAudioBackend::Played& played) { return played.clip == effect; });
    }
    static void Forget() { dynamic_cast<engine::NullAudioBackend&>(engine::AudioSystem::Current().Backend()).ClearRecorded(); }

    ItemPlane* Card() {
        std::vector<ItemPlane*> cards;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(cards);
        return cards.empty() ? nullptr : cards.front();
    }
    void FlyUntilLanded() {
        for (int i = 0; i < 400 && !Card()->Money->ActiveSelf(); ++i) app.Advance(0.5, 0.02f);
        ASSERT_TRUE(Card()->Money->ActiveSelf());
    }
};

TEST_F(SoundScene, ATapAPurchaseATakeOffALandingAndACollectEachSoundTheirOwnEffect) {
    Launch(600);
    Tap("ProgressRunning.AddPlane");
    EXPECT_TRUE(Playing(GameSounds::kTap));
    app.Advance(0.5, 0.01f);
    const long taps = Starts(GameSounds::kTap);
    Tap("PlaneMarket.LevelOne");
    EXPECT_TRUE(Playing(GameSounds::kPurchase));
    EXPECT_EQ(Starts(GameSounds::kTap), taps);  // the buy button sounds through the purchase alone
    app.Advance(0.5, 0.01f);
    TapAndWait("ItemPlane.StartLocations");
    Tap("ItemButton.StartGo");
    EXPECT_TRUE(Playing(GameSounds::kTakeOff));
    EXPECT_EQ(Starts(GameSounds::kLanding), 0);
    FlyUntilLanded();
    EXPECT_EQ(Starts(GameSounds::kLanding), 1);
    Tap("ItemPlane.CollectMoney");
    EXPECT_TRUE(Playing(GameSounds::kCoins));
}

TEST_F(SoundScene, AFullCityBarUnlocksTheNextCityWithItsFanfareOnce) {
    keys::airport.Write(3);
    Launch(0);
    EXPECT_EQ(Starts(GameSounds::kCityUnlock), 0);  // the cities unlocked before come back silently
    LevelContainer::instance->CheatCity();
    app.Advance(1.0, 0.01f);
    EXPECT_EQ(keys::airport.Read(), 4);
    EXPECT_EQ(Starts(GameSounds::kCityUnlock), 1);
    EXPECT_TRUE(Playing(GameSounds::kCityUnlock));
}

// The price out of reach leaves its button unusable, so the tap neither buys nor sounds.
TEST_F(SoundScene, ABuyButtonPressedWithoutTheMoneyStaysSilent) {
    Launch(100);
    TapAndWait("ProgressRunning.AddPlane");
    for (engine::Button* button : Buttons(false)) {
        const auto names = button->HandlerNames();
        if (std::find(names.begin(), names.end(), "PlaneMarket.LevelOne") != names.end()) {
            EXPECT_FALSE(button->Click());
        }
    }
    app.Advance(0.5, 0.01f);
    EXPECT_EQ(Starts(GameSounds::kPurchase), 0);
    EXPECT_TRUE(LevelContainer::instance->Planes.empty());
}

TEST_F(SoundScene, ARelaunchRestoresPlanesAndLandsFlightsOverdueWithoutTheirEffectsButStillSounds) {
    Launch(600);
    TapAndWait("ProgressRunning.AddPlane");
    TapAndWait("PlaneMarket.LevelOne");
    TapAndWait("ItemPlane.StartLocations");
    TapAndWait("ItemButton.StartGo");
    app.Advance(3.0, 0.02f);  // a time save
    SoundManager* kept = SoundManager::instance.Get();
    engine::Clock::AddOffset(100000.0);
    Forget();
    Relaunch();
    app.Advance(2.0, 0.02f);
    ASSERT_TRUE(Card()->Money->ActiveSelf());  // the flight landed at the relaunch
    EXPECT_EQ(Starts(GameSounds::kLanding), 0);
    EXPECT_EQ(Starts(GameSounds::kPurchase), 0);
    // The rebuilt HUD reaches the manager kept across the load.
    ASSERT_EQ(SoundManager::instance.Get(), kept);
    Tap("ItemPlane.CollectMoney");
    EXPECT_TRUE(Playing(GameSounds::kCoins));
}

TEST_F(SoundScene, EverySoundingButtonRunsItsGameOperationFirst) {
    Launch(600);
    std::vector<engine::Button*> buttons = Buttons(true);
    for (const char* path : {"Plane", "parent"}) {
        engine::Node* made = engine::Instantiate(path, nullptr);
        ASSERT_NE(made, nullptr) << path;
        made->GetComponentsInChildren(buttons, true);
    }
    std::map<std::string, bool> sounds;  // by the game operation a button runs first
    for (const engine::Button* button : buttons) {
        const auto names = button->HandlerNames();
        if (names.empty()) continue;
        const long plays = std::count(names.begin(), names.end(), SoundBuilder::kPlayHandler);
        EXPECT_NE(names.front(), SoundBuilder::kPlayHandler) << button->GetNode().Path();
        EXPECT_LE(plays, 1) << button->GetNode().Path();
        sounds[names.front()] = plays > 0;
    }
    const std::pair<const char*, bool> expected[] = {
        {"SettingsPanel.OnPressSettingsButton", true}, {"SettingsPanel.OnPressSoundButton", true},
        {"SettingsPanel.OnPressVibrationButton", true}, {"ProgressRunning.AddPlane", true},
        {"HangarManager.BuyWings", true},             {"ItemPlane.CollectMoney", true},
        {"ItemButton.StartGo", true},                 {"PlaneMarket.LevelOne", false},
    };
    for (const auto& [handler, sounding] : expected) {
        ASSERT_TRUE(sounds.contains(handler)) << handler;
        EXPECT_EQ(sounds[handler], sounding) << handler;
    }
}

}  // namespace
