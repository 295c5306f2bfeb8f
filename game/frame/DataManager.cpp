/*
 * Keeps four stored values in memory: Awake loads them once, and each setter updates its field and
 * saves the store at once. The component outlives scene loads, so the fields stay current between
 * scenes. GameManager copies level and money from here and, when it changes them, writes these
 * fields and the same store keys itself.
 */
#include "game/frame/DataManager.h"

#include "engine/core/Application.h"
#include "engine/store/Store.h"
#include "game/frame/PlayerSettings.h"
#include "game/frame/StoreKeys.h"

namespace skyroutes {

using engine::Store;

DataManager::DataManager()
    : LEVEL_DATA(keys::level.name),
      MONEY_DATA(keys::money.name),
      SOUND_DATA(keys::sound.name),
      VIBRATION_DATA(keys::vibration.name) {}

void DataManager::Awake() {
    if (instance) {
        // Only the extra component goes, not its node, and the return keeps it from reading the
        // store or being kept across loads.
        engine::DestroyImmediate(this);
        return;
    }
    instance = this;
    engine::KeepAcrossLoads(GetNode());
    GetDatas();
    PlayerSettings::ApplyMotion();
}

void DataManager::GetDatas() {
    Store& store = Store::Main();
    level = store.GetInt(LEVEL_DATA, keys::level.whenMissing);
    money = store.GetInt(MONEY_DATA, keys::money.whenMissing);
    // Only a stored 1 means on; 0 or any other number reads as off.
    sound = store.GetInt(SOUND_DATA, keys::sound.whenMissing) == 1;
    vibration = store.GetInt(VIBRATION_DATA, keys::vibration.whenMissing) == 1;
}

void DataManager::SetLevel(int _level) {
    level = _level;
    Store::Main().SetInt(LEVEL_DATA, level);
    Store::Main().Save();
}

void DataManager::SetMoney(int _money) {
    money = _money;
    Store::Main().SetInt(MONEY_DATA, money);
    Store::Main().Save();
}

void DataManager::SetSound(bool isOn) {
    Store::Main().SetInt(SOUND_DATA, isOn ? 1 : 0);
    Store::Main().Save();
    sound = isOn;
}

void DataManager::SetVibration(bool isOn) {
    Store::Main().SetInt(VIBRATION_DATA, isOn ? 1 : 0);
    Store::Main().Save();
    vibration = isOn;
}

}  // namespace skyroutes
