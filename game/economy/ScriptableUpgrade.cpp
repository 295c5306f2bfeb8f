// ScriptableUpgrade: loading a plane's upgrade record from the store.
#include "game/economy/ScriptableUpgrade.h"

#include "engine/core/Log.h"
#include "game/economy/HangarManager.h"
#include "game/frame/StoreKeys.h"

namespace skyroutes {

void ScriptableUpgrade::GetData() {
    if (!HangarManager::instance) {
        engine::Log::Warning("ScriptableUpgrade: no hangar, record not loaded");
        return;
    }
    Load(HangarManager::instance->currentPlane);
}

void ScriptableUpgrade::Load(int planeNumber) {
    const int n = planeNumber;
    chairMoney = keys::chairMoney(n).ReadOrTaken();
    chairLevel = keys::chairLevel(n).ReadOrTaken();
    engineMoney = keys::engineMoney(n).ReadOrTaken();
    engineLevel = keys::engineLevel(n).ReadOrTaken();
    fuelMoney = keys::fuelMoney(n).ReadOrTaken();
    fuelLevel = keys::fuelLevel(n).ReadOrTaken();
    staffMoney = keys::staffMoney(n).ReadOrTaken();
    staffLevel = keys::staffLevel(n).ReadOrTaken();
    wingMoney = keys::wingMoney(n).ReadOrTaken();
    wingLevel = keys::wingLevel(n).ReadOrTaken();
    if (keys::wingLevel(n).Read() == 0) locked = true;
}

}  // namespace skyroutes
