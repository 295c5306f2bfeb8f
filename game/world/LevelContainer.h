// LevelContainer: the world's hub. It holds the airports in unlock order and unlocks them one by
// one as the city bar fills, names the next city beside the bar, swaps the globe's look at fixed
// city counts, and at start brings back parked planes and flights in progress in purchase order.
// It also holds the lists and references the airports, flights, market and hangar share.
// Spelt so on purpose (bindings, records and scripts use them): `Informations`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/flights/AirPort.h"

namespace skyroutes {

class CityScroll;
class ScriptableUpgrade;
class Jet;

class LevelContainer : public engine::Component {
public:
    static inline engine::Ref<LevelContainer> instance;

    static constexpr int kTargetFrameRate = 60;
    static constexpr float kCoverSeconds = 1.25f;
    static constexpr float kResumeGap = 0.42f;
    static constexpr float kUnlockDelay = 0.5f;
    static constexpr float kTurnSeconds = 1.25f;
    static constexpr float kBackDelay = 0.6f;
    static constexpr float kBackSeconds = 1.0f;
    static constexpr float kLookFadeIn = 1.3f;
    static constexpr float kLookFadeOut = 3.0f;
    static constexpr int kCheatMoney = 5000;
    static constexpr int kDebugKeyMoney = 10000;

    std::vector<engine::Ref<engine::Node>> Airports;      // unlock order; airport n is entry n - 1
    std::vector<engine::Ref<engine::Node>> Informations;  // the airports' information panels
    std::vector<engine::Ref<engine::Node>> Planes;        // purchase order
    std::vector<engine::Ref<engine::Node>> Earths;        // the three area looks, each with a mesh renderer
    engine::Ref<engine::Node> earth;                      // the first look
    engine::Ref<CityScroll> scroll;
    int totalPlane = 0;
    engine::Ref<Jet> lastJet;
    engine::Ref<engine::Node> clickedAirport;
    engine::Ref<engine::Node> AirportForBuy;
    int levelCount = 1;        // airports 0 to levelCount are unlocked
    bool lockedLevel = false;  // an unlock is under way
    engine::Ref<engine::Node> cam;  // its parent is the rig turned toward a new city
    engine::Ref<engine::Text> levelbartext;
    int MAXLEVEL = 0;
    float fakePassedTime = 0.0f;
    std::vector<engine::Ref<AirPort>> AirP;  // every airport, in respawn order
    std::optional<engine::TweenHandle> tw;   // the turn toward a new city, until BackToCity ends
    engine::Vec3 camRot{0.0f};
    // The hangar's upgrade records; entry N belongs to hangar plane N, entry 0 is unused.
    std::vector<std::shared_ptr<ScriptableUpgrade>> Upgrade;
    engine::Event<> onNewCity;  // the next city was unlocked in play
    bool respawned = false;     // the launch sequence has asked every stored plane and flight back

    void Awake() override;
    void Start() override;
    void Update() override;

    void ResourcesLoad();
    void OrderMix();
    void GetNewArea();
    void LevelControl();
    void OpenCityPanel();
    void GetNewCity();
    void BackToCity();
    void CheatMoney();
    void CheatCity();

    // The airport component of entry `index`, or null when there is none.
    AirPort* AirportAt(int index) const;

private:
    // The stored highest unlocked city, 0 taken as 1 and kept within the list.
    int StoredLevelCount() const;
    void CaptionNextCity(const std::string& prefix);
    void ReadDebugKeys();
    engine::ProgressBar& CityBar() const;
    // The parent of `cam`, which the unlock turns; null (logged) when the camera has none.
    engine::Node* Rig() const;
    static void SwitchCameraAndInput(bool on);
    void TurnTowardNewCity();
    void ShowUnlockedAirport() const;
    // The area look at `index` of `Earths`, or null.
    engine::Node* Look(int index) const;

    engine::Routine Cover();
    // Through purchase numbers 1 to `fleet` at least.
    engine::Routine Respawn(int fleet);
    engine::Routine Unlock();
};

}  // namespace skyroutes
