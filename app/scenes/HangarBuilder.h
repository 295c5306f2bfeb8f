// HangarBuilder: the hangar of the scene "Game": its 3D room with one plane model per plane
// number, the part models, camera points, lamp and camera with its celebration particles, the
// hangar's UI panel (the money, the five part rows with their buy buttons on a sheet, arrows and
// labels), and the upgrade records.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/economy/GamePanel.h"
#include "game/economy/HangarManager.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

struct HangarMeshes;

struct HangarBuilder {
    static constexpr float kRoomX = 1000.0f;  // far from the globe, so neither camera sees the other's world

    // The hangar for up to `planes` planes; `canvas` carries the UI, `panel` is the game panel.
    static HangarManager& Build(engine::Scene& scene, engine::Node& canvas, GamePanel& panel, LevelContainer& world,
                                int planes);

private:
    static void BuildRoom(HangarManager& hangar, engine::Node& room, int planes);
    static void BuildFloor(engine::Node& room);
    static void BuildCamera(HangarManager& hangar, engine::Node& room);
    static UpgradeModel& BuildModel(engine::Node& room, int index, int tier, const HangarMeshes& meshes);
    static void BuildBodies(engine::Node& airframe, UpgradeModel& model, int tier);
    static void BuildCrew(engine::Node& airframe, UpgradeModel& model, float length, float floor, const HangarMeshes& meshes);
    static void BuildPanel(HangarManager& hangar, engine::Node& canvas, GamePanel& panel);
    static void BuildMoney(engine::Node& ui);
    static void BuildRows(HangarManager& hangar, engine::Node& ui, GamePanel& panel);
    static void AddMaxedMark(engine::Button& buy, engine::Text& price);
};

}  // namespace skyroutes
