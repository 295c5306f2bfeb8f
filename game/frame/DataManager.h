// DataManager: the one instance that holds the player's level, money and the sound and vibration
// switches; it reads them when created and writes them back on every change.
// Spelt so on purpose (bindings, records and scripts use them): `GetDatas`.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyroutes {

class DataManager : public engine::Component {
public:
    static inline engine::Ref<DataManager> instance;

    std::string LEVEL_DATA;
    std::string MONEY_DATA;
    std::string SOUND_DATA;
    std::string VIBRATION_DATA;

    int level = 0;
    int money = 0;
    bool sound = false;
    bool vibration = false;

    DataManager();

    void Awake() override;

    void GetDatas();
    void SetLevel(int _level);
    void SetMoney(int _money);
    void SetSound(bool isOn);
    void SetVibration(bool isOn);
};

}  // namespace skyroutes
