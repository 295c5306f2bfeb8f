// GameSounds: the game's sound table and background music, synthesised in code from tones, glides
// and filtered noise: a tap, a purchase, a take-off, a landing, coins, a new city and an upgrade,
// each short and in its own register, and a soft pad with an arpeggio that loops seamlessly.
#pragma once

#include <vector>

#include "engine/platform/AudioClip.h"
#include "game/frame/Sound.h"

namespace skyroutes::content {

class GameSounds {
public:
    static constexpr const char* kTap = "tap";
    static constexpr const char* kPurchase = "purchase";
    static constexpr const char* kTakeOff = "takeoff";
    static constexpr const char* kLanding = "landing";
    static constexpr const char* kCoins = "coins";
    static constexpr const char* kCityUnlock = "city";
    static constexpr const char* kUpgrade = "upgrade";

    static constexpr float kMusicVolume = 0.25f;

    // One entry per effect, with its clip and playing volume; the sources are the manager's to make.
    static std::vector<Sound> Effects();
    // The background loop; its start follows its end without a step.
    static engine::AudioClipPtr Music();
};

}  // namespace skyroutes::content
