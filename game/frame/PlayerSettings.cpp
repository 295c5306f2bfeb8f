/*
 * Works straight on the store's keys and holds no copy of its own. Getters check what they read
 * and fall back to the key's whenMissing value; setters write and save through one helper. Reduced
 * motion also has to be passed on to the engine, which ApplyMotion does.
 */
#include "game/frame/PlayerSettings.h"

#include <algorithm>

#include "engine/store/Store.h"
#include "engine/tween/MotionSettings.h"
#include "game/frame/StoreKeys.h"

namespace skyroutes {

namespace {

// 1 on, 0 off; anything else is the key's default.
bool ReadSwitch(const engine::StoreKey<int>& key) {
    const int value = key.Read();
    // A stored 7 with a whenMissing of 1 reads as on; a stored 0 stays off.
    return value == 0 || value == 1 ? value == 1 : key.whenMissing == 1;
}

void WriteAndFlush(const engine::StoreKey<int>& key, int value) {
    key.Write(value);
    engine::Store::Main().Save();
}

}  // namespace

bool PlayerSettings::LandingNotices() { return ReadSwitch(keys::landingNotices); }

void PlayerSettings::SetLandingNotices(bool on) { WriteAndFlush(keys::landingNotices, on ? 1 : 0); }

int PlayerSettings::TextSize() {
    const int percent = keys::textSize.Read();
    return std::find(kTextSizes.begin(), kTextSizes.end(), percent) != kTextSizes.end() ? percent : keys::textSize.whenMissing;
}

void PlayerSettings::SetTextSize(int percent) {
    if (std::find(kTextSizes.begin(), kTextSizes.end(), percent) != kTextSizes.end()) WriteAndFlush(keys::textSize, percent);
}

bool PlayerSettings::ReduceMotion() { return ReadSwitch(keys::reduceMotion); }

void PlayerSettings::SetReduceMotion(bool on) {
    WriteAndFlush(keys::reduceMotion, on ? 1 : 0);
    // Must follow the write, since ApplyMotion reads the choice back from the store.
    ApplyMotion();
}

void PlayerSettings::ApplyMotion() { engine::MotionSettings::Current().SetReduced(ReduceMotion()); }

}  // namespace skyroutes
