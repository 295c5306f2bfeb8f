// CityScroll: the destination list. It holds one row per destination a parked plane may fly to,
// or a single drawn row for a plane that carries a VIP customer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace skyroutes {

class AirPort;
class ItemButton;
class ItemPlane;
class LevelContainer;
class PlaneController;

class CityScroll : public engine::Component {
public:
    static constexpr const char* kRowTemplate = "parent";
    static constexpr float kRowGrowSeconds = 0.1f;

    engine::Ref<engine::Node> content;
    engine::Ref<PlaneController> planeC;
    engine::Ref<LevelContainer> lc;
    static inline engine::Ref<CityScroll> instance;
    engine::Ref<PlaneController> vipc;
    engine::Ref<ItemPlane> vipip;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Spawn(int value, PlaneController& pc, ItemPlane& ip);
    // One drawn row; when no unlocked airport but the newest is free, closes the list and the plane
    // stays parked.
    void SpawnVIP(PlaneController& pc, ItemPlane& ip);
    void Exit();
    // Destroys every row and hides the list.
    void Clear();

    // The flight time a row shows for `meters` at `speed`.
    static std::string FlightTime(float meters, float speed);

private:
    ItemButton* FillRow(AirPort& airport, PlaneController& pc, ItemPlane& ip);
    void DestroyRows();
    static bool IsOwnAirport(const ItemButton& row, const PlaneController& pc);
};

}  // namespace skyroutes
