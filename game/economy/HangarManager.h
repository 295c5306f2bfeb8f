// HangarManager: the hangar screen. It opens and closes the hangar over the game's UI, shows one
// plane at a time with its tier's body and shell, and buys the five part upgrades of that plane:
// cost from the player's money, level and next cost stored, the plane's figures raised, the part
// model swapped and the camera sent to the part.
// Spelt so on purpose (bindings, records and scripts use them): `SwitchBodys`, `ResetFuels`, `ResetStaffs`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/RestartableHangar.h"

namespace skyroutes {

class GameManager;
class LevelContainer;
class ScriptableUpgrade;
class UpgradeModel;
struct HangarPartRule;

class HangarManager : public engine::Component, public RestartableHangar {
public:
    static inline engine::Ref<HangarManager> instance;

    static constexpr float kModelScale = 0.25f;
    static constexpr float kSwitchSeconds = 0.6f;
    static constexpr float kCameraMoveSeconds = 0.7f;
    static constexpr float kCameraReturnSeconds = 1.0f;
    static constexpr float kShellSeconds = 0.5f;
    static constexpr float kCelebrationDelay = 0.1f;
    static constexpr float kGlowSeconds = 0.8f;
    static constexpr float kPopFrom = 0.85f;
    static constexpr float kPopSeconds = 0.35f;
    static inline const engine::Vec3 kHomeEuler{20.0f, -135.0f, 0.0f};
    static constexpr const char* kMaxCost = "MAX";  // a part's cost label once it is at its highest level
    static constexpr float kChairsYaw = -110.0f;  // the camera turns further to look into the cabin

    engine::Ref<engine::Node> Hangar;
    engine::Ref<engine::Node> _gamePanel;  // carries the canvas group the hangar hides
    engine::Ref<engine::Node> _hangarPanel;
    engine::Ref<engine::Node> _hangarCam;  // its first two children hold the celebration particles
    engine::Ref<engine::Node> wingsP, engineP, chairsP, fuelP, staffP;
    engine::Ref<engine::Node> staff, engine, wing, fuel, chair;
    engine::Ref<engine::Button> staffBuy, engineBuy, wingBuy, fuelBuy, chairBuy;
    std::shared_ptr<engine::Material> grayAlphaMat, greenAlphaMat, purpleAlphaMat;
    engine::Ref<LevelContainer> lc;
    engine::Ref<GameManager> gm;
    engine::Vec3 firstCamPos{0.0f};
    int totalPlane = 0;
    int currentPlane = 1;
    // One entry per plane number from 1; an empty entry is made by `makeModel` when first shown.
    std::vector<engine::Ref<UpgradeModel>> Planes;
    std::function<UpgradeModel&(int index, int tier)> makeModel;  // index from 0; the plane's tier
    engine::Ref<engine::Text> chairMoney, wingMoney, staffMoney, fuelMoney, engineMoney;
    engine::Ref<engine::Text> chairPower, wingPower, staffPower, fuelPower, enginePower;
    engine::Ref<engine::Text> PlaneText;
    engine::Ref<engine::Text> PlaneNameText;
    // Beside the counter, the name of the tier of the plane on the stand, by tier from 1.
    engine::Ref<engine::Text> tierText;
    std::vector<std::string> tierNames;
    engine::Ref<engine::Node> chairS, wingS, staffS, fuelS, engineS;
    int HangarActive = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // RestartableHangar
    void SetHangarActive(int hangarActive) override { HangarActive = hangarActive; }
    int GetHangarActive() const override { return HangarActive; }
    void OpenHangar() override;

    void CloseHangar();
    void RightArrow();
    void LeftArrow();
    void Spawn(int value);
    void GetPlaneLevels();
    void SwitchBodys();
    void ClearPlanes();
    void UnselectAll();
    void PlaneName();

    void BuyWings();
    void BuyEngine();
    void BuyChairs();
    void BuyFuel();
    void BuyStaff();
    void SelectWings() {}
    void SelectStaff() {}
    void SelectFuel() {}
    void SelectEngine() {}
    void SelectChairs() {}
    void ResetWings();
    void ResetChairs();
    void ResetEngines();
    void ResetFuels();
    void ResetStaffs();
    void GetLevelResources();
    void UpgradeMoney();
    void UpgradeLevel();
    void CheckUpgradeMoney();
    engine::Routine DelayUnselect(engine::Node* _pos);

    // The record of the current plane, or null when the world holds none for it.
    ScriptableUpgrade* Record() const;
    // The hangar model of the current plane, or null.
    UpgradeModel* Model() const;
    // Makes plane `plane`'s model if it is not made yet and binds it to that plane's card.
    void EnsureModel(int plane);

private:
    // Whether the current plane has a world plane, a hangar model and a record; logs what is missing.
    bool CurrentPlaneReady() const;
    void ShowPlane();
    void SwitchUi(bool hangarOpen);
    void Buy(const HangarPartRule& part);
    void MoveCamera(const HangarPartRule& part);
    void FadeShell(const HangarPartRule& part);
    void ShowPartModel(const HangarPartRule& part, int level);
    void HighlightPart(const HangarPartRule& part, int level);
    void ResetPart(const HangarPartRule& part);
    void ShowLabels(const HangarPartRule& part, bool atHighest);
    void FadeShellTo(float alpha, float seconds, std::function<void()> then = {});
};

}  // namespace skyroutes
