// ScriptableUpgrade: the upgrade record of one hangar plane: each part's level and the cost of
// its next upgrade, loaded from the store and written back by the purchases.
#pragma once

namespace skyroutes {

class ScriptableUpgrade {
public:
    // The highest level of each part; the hangar's models end there.
    static constexpr int kHighestWingLevel = 15;
    static constexpr int kHighestEngineLevel = 10;
    static constexpr int kHighestChairLevel = 15;
    static constexpr int kHighestFuelLevel = 10;
    static constexpr int kHighestStaffLevel = 9;

    // Set when a load finds no stored wing level. Loads never lift stored levels, so a record
    // reads back exactly what its purchases wrote.
    bool locked = true;
    int chairMoney = 0;
    int chairLevel = 0;
    int engineMoney = 0;
    int engineLevel = 0;
    int fuelMoney = 0;
    int fuelLevel = 0;
    int staffMoney = 0;
    int staffLevel = 0;
    int wingMoney = 0;
    int wingLevel = 0;

    // Loads the record of the hangar's current plane; nothing when no hangar is registered.
    void GetData();
    // Loads the record of hangar plane `planeNumber`; stored zeros give the starting values, and
    // levels outside a part's range or costs below its first are taken at the nearest bound.
    void Load(int planeNumber);
};

}  // namespace skyroutes
