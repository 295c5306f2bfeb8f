#include "app/scenes/SoundBuilder.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/content/GameSounds.h"
#include "engine/platform/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/economy/PlaneMarket.h"
#include "game/flights/AirPort.h"
#include "game/frame/AudioM.h"
#include "game/frame/SoundManager.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

using content::GameSounds;

namespace {

// Operations with an effect other than the tap. A null effect means none on the button: the
// market's buy buttons sound through the purchase, which only a plane really bought raises.
struct OwnEffect {
    std::string_view handler;
    const char* effect;
};
constexpr OwnEffect kOwnEffects[] = {
    {"ItemPlane.CollectMoney", GameSounds::kCoins},
    {"ProgressRunning.CollectAll", GameSounds::kCoins},
    {"WelcomeBack.CollectAll", GameSounds::kCoins},
    {"ItemButton.StartGo", GameSounds::kTakeOff},
    // Not interactable while unaffordable, so a tap that goes through is a purchase.
    {"HangarManager.BuyWings", GameSounds::kUpgrade},
    {"HangarManager.BuyEngine", GameSounds::kUpgrade},
    {"HangarManager.BuyChairs", GameSounds::kUpgrade},
    {"HangarManager.BuyFuel", GameSounds::kUpgrade},
    {"HangarManager.BuyStaff", GameSounds::kUpgrade},
    {"PlaneMarket.LevelOne", nullptr},
    {"PlaneMarket.LevelTwo", nullptr},
    {"PlaneMarket.LevelThree", nullptr},
    {"PlaneMarket.LevelFour", nullptr},
};

std::function<void()> Player(std::string effect) {
    return [effect = std::move(effect)] {
        if (SoundManager* sounds = SoundManager::instance.Get()) sounds->Play(effect);
    };
}

// The effect for a button, by the first operation it is bound to; null for none.
const char* EffectFor(const engine::Button& button) {
    const std::vector<std::string> handlers = button.HandlerNames();
    if (handlers.empty()) return nullptr;  // its operation comes later: a sound now would run first
    if (std::find(handlers.begin(), handlers.end(), SoundBuilder::kPlayHandler) != handlers.end()) return nullptr;
    for (const OwnEffect& own : kOwnEffects)
        if (own.handler == handlers.front()) return own.effect;
    return GameSounds::kTap;
}

}  // namespace

void SoundBuilder::Build(engine::Scene& scene, engine::Node& canvas, LevelContainer& world, PlaneMarket& market) {
    BuildManager(scene);
    BuildMusic(scene);
    BindButtons(canvas);
    BindMoments(world, market);
}

void SoundBuilder::BindButtons(engine::Node& root) {
    std::vector<engine::Button*> buttons;
    root.GetComponentsInChildren(buttons, true);
    for (engine::Button* button : buttons)
        if (const char* effect = EffectFor(*button)) button->AddListener(kPlayHandler, Player(effect));
}

void SoundBuilder::BuildManager(engine::Scene& scene) {
    scene.CreateNode("SoundManager").AddComponent<SoundManager>().sounds = GameSounds::Effects();
}

// The music waits for the holder's start, which asks the sound setting first.
void SoundBuilder::BuildMusic(engine::Scene& scene) {
    engine::Node& node = scene.CreateNode("AudioM");
    AudioM& holder = node.AddComponent<AudioM>();
    engine::AudioSource& music = node.CreateChild("BG").AddComponent<engine::AudioSource>();
    music.playOnAwake = false;
    music.SetClip(GameSounds::Music());
    music.SetLoop(true);
    music.SetVolume(GameSounds::kMusicVolume);
    holder.BG = music;
}

void SoundBuilder::BindMoments(LevelContainer& world, PlaneMarket& market) {
    market.onPurchase.Add(Player(GameSounds::kPurchase));
    for (const engine::Ref<engine::Node>& node : world.Airports)
        if (AirPort* airport = node ? node->GetComponent<AirPort>() : nullptr) airport->onLanded.Add(Player(GameSounds::kLanding));
    world.onNewCity.Add(Player(GameSounds::kCityUnlock));
}

}  // namespace skyroutes
