// ScriptableUpgrade: loading a plane's upgrade record from the store.
#include "game/economy/ScriptableUpgrade.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/economy/HangarManager.h"
#include "game/frame/StoreKeys.h"

namespace skyroutes {

namespace {

// A damaged store may hold anything: a level past the last model would be shown past the models'
// end, and a cost below the first would pay the player for an upgrade. Nothing is written back.
int WithinRange(const engine::StoreKey<int>& key, int value, int lowest, int highest) {
    const int taken = std::clamp(value, lowest, highest);
    if (taken != value)
        engine::Log::Warning("ScriptableUpgrade: [" + key.name + "] " + std::to_string(value) + " is outside " +
                             std::to_string(lowest) + ".." + std::to_string(highest) + ", taken as " +
                             std::to_string(taken));
    return taken;
}

void ReadPart(const engine::KeyFamily<int>& moneyKey, const engine::KeyFamily<int>& levelKey, int highest, int n,
              int& money, int& level) {
    const engine::StoreKey<int> cost = moneyKey(n), stored = levelKey(n);
    money = WithinRange(cost, cost.ReadOrTaken(), moneyKey.takenAs, std::numeric_limits<int>::max());
    level = WithinRange(stored, stored.ReadOrTaken(), levelKey.takenAs, highest);
}

}  // namespace

void ScriptableUpgrade::GetData() {
    if (!HangarManager::instance) {
        engine::Log::Warning("ScriptableUpgrade: no hangar, record not loaded");
        return;
    }
    Load(HangarManager::instance->currentPlane);
}

void ScriptableUpgrade::Load(int planeNumber) {
    const int n = planeNumber;
    ReadPart(keys::chairMoney, keys::chairLevel, kHighestChairLevel, n, chairMoney, chairLevel);
    ReadPart(keys::engineMoney, keys::engineLevel, kHighestEngineLevel, n, engineMoney, engineLevel);
    ReadPart(keys::fuelMoney, keys::fuelLevel, kHighestFuelLevel, n, fuelMoney, fuelLevel);
    ReadPart(keys::staffMoney, keys::staffLevel, kHighestStaffLevel, n, staffMoney, staffLevel);
    ReadPart(keys::wingMoney, keys::wingLevel, kHighestWingLevel, n, wingMoney, wingLevel);
    if (keys::wingLevel(n).Read() == 0) locked = true;
}

}  // namespace skyroutes
