/*
 * Keeps the count of unlocked cities and what follows from it: the airports shown, the look of the
 * globe, the next city's caption and the stored count. Start restores that state, brings the
 * planes back in purchase order and lifts the cover after a wait. Update then watches the city
 * bar; a full one sets lockedLevel and, after a delay, GetNewCity raises the count, stores it,
 * shows the city and invokes onNewCity. The camera turn begun there updates the globe when it
 * ends, and BackToCity later turns the rig back and returns control to the player.
 */
#include "game/world/LevelContainer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Store.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/economy/GamePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/InputManager.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/world/CameraManager.h"
#include "game/world/FlightsInProgress.h"
#include "game/world/PurchaseNumbers.h"

namespace skyroutes {

using engine::Node;
using engine::Tween;

namespace {

// The area looks fade in from these city counts on: Earths[0], Earths[1], Earths[2].
constexpr int kFirstAreaLook = 16;
constexpr int kSecondAreaLook = 21;
constexpr int kThirdAreaLook = 29;

engine::MeshRenderer* RendererOf(Node* look) { return look ? look->GetComponent<engine::MeshRenderer>() : nullptr; }

// Switches the renderer alone; the node itself stays active, unlike with SetActive below.
void SwitchRenderer(Node* look, bool on) {
    if (engine::MeshRenderer* renderer = RendererOf(look)) renderer->SetEnabled(on);
}

void SetActive(Node* look, bool active) {
    if (look) look->SetActive(active);
}

// Fades the material alpha of the look's renderer; `thenSwitchOff` loses its renderer once it is done.
void FadeLook(Node* look, float alpha, float seconds, Node* thenSwitchOff = nullptr) {
    engine::MeshRenderer* renderer = RendererOf(look);
    if (!renderer) return;
    Tween fade = Tween::Fade(*renderer, alpha, seconds);
    if (!thenSwitchOff) return;
    // Holds a Ref, not the raw pointer, because the node may be gone by the time the fade ends.
    fade.OnComplete([off = engine::Ref<Node>(thenSwitchOff)] { SwitchRenderer(off.Get(), false); });
}

}  // namespace

void LevelContainer::Awake() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    if (!instance) instance = this;
}

void LevelContainer::Start() {
    ResourcesLoad();
    StartCoroutine(Cover(), "Cover");
}

void LevelContainer::Update() {
    LevelControl();
    ReadDebugKeys();
}

AirPort* LevelContainer::AirportAt(int index) const {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. Callers also use the null result to learn that there is no such city.
    if (index < 0 || static_cast<std::size_t>(index) >= Airports.size() || !Airports[index]) return nullptr;
    return Airports[index]->GetComponent<AirPort>();
}

Node* LevelContainer::Look(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Earths.size()) return nullptr;
    return Earths[index].Get();
}

int LevelContainer::StoredLevelCount() const {
    const int stored = keys::airport.ReadOrTaken();
    // At least 1, so the clamp below has a valid range even with MAXLEVEL at 0. With MAXLEVEL 30,
    // a stored 45 becomes 30 and a stored 0 becomes 1.
    const int highest = std::max(MAXLEVEL, 1);
    if (stored >= 1 && stored <= highest) return stored;
    // Only a damaged store or a shorter city list gets here; an index past the list has no city.
    const int taken = std::clamp(stored, 1, highest);
    engine::Log::Warning("LevelContainer: stored airport " + std::to_string(stored) + " is outside 1.." +
                         std::to_string(highest) + ", taken as " + std::to_string(taken));
    return taken;
}

void LevelContainer::ResourcesLoad() {
    levelCount = StoredLevelCount();
    // The bound is inclusive: a count of 1 shows airports 0 and 1.
    for (int i = 0; i <= levelCount && static_cast<std::size_t>(i) < Airports.size(); ++i)
        if (Airports[i]) Airports[i]->SetActive(true);
    OrderMix();
    GetNewArea();
    if (AirportAt(levelCount + 1)) CaptionNextCity("NEXT: ");
    // Comes last, so at the cap this text wins even if the list holds a further airport.
    if (levelCount == MAXLEVEL) levelbartext->SetText("NEXT: COMING SOON ");
}

void LevelContainer::OrderMix() {
    AirP.clear();
    for (const engine::Ref<Node>& node : Airports)
        if (node)
            if (AirPort* airport = node->GetComponent<AirPort>()) AirP.emplace_back(airport);
    // The rebuild goes by purchase number, so each plane must have one of its own from 1 up.
    const int fleet = PurchaseNumbers::Repair(AirP, FlightsInProgress::instance);
    // Airports with a parked plane first, then by purchase number.
    std::stable_sort(AirP.begin(), AirP.end(), [](const engine::Ref<AirPort>& a, const engine::Ref<AirPort>& b) {
        // A buyOrder of 0 marks an airport with no parked plane. Orders 0, 3, 0, 1 sort to 1, 3,
        // 0, 0, and the stable sort keeps the empty airports in list order.
        const bool aEmpty = a->buyOrder == 0;
        const bool bEmpty = b->buyOrder == 0;
        if (aEmpty != bEmpty) return bEmpty;
        return a->buyOrder < b->buyOrder;
    });
    StartCoroutine(Respawn(fleet), "Respawn");
}

// Planes come back in the order they were bought: each flight in progress 0.42 s after the one
// before, parked planes at once after the flights of the same purchase number.
engine::Routine LevelContainer::Respawn(int fleet) {
    // The larger of the two, so purchase numbers above the airport count are visited too: 4
    // airports and a fleet of 6 give p from 1 to 6.
    const int count = std::max(static_cast<int>(AirP.size()), fleet);
    for (int p = 1; p <= count; ++p) {
        for (std::size_t a = 0; FlightsInProgress::instance && a < FlightsInProgress::instance->LoadedPlaneOrder().size(); ++a) {
            if (FlightsInProgress::instance->LoadedPlaneOrder()[a] != p) continue;
            // The wait comes after the match, so entries of other numbers cost no time: three
            // flights resume at about 0.42, 0.84 and 1.26 s.
            co_await engine::WaitForSeconds(kResumeGap);
            // The record may have changed or gone while this waited.
            if (!FlightsInProgress::instance || a >= FlightsInProgress::instance->LoadedPlaneOrder().size()) break;
            FlightsInProgress::instance->StartingHalfFlight(static_cast<int>(a));
        }
        for (const engine::Ref<AirPort>& airport : AirP)
            if (airport && airport->buyOrder == p) airport->ResourcesSpawn();
    }
}

engine::Routine LevelContainer::Cover() {
    co_await engine::WaitForSeconds(kCoverSeconds);
    if (UIManager::instance && UIManager::instance->lockedScene) UIManager::instance->lockedScene->SetActive(false);
}

// Tests the highest threshold first, so at most one branch runs: 18 cities take the first look, 21
// the second, 29 the third, and below 16 nothing changes. It runs at launch and after each turn
// toward a new city, so a branch can run again within the same area.
void LevelContainer::GetNewArea() {
    const int L = levelCount;
    if (L >= kThirdAreaLook) {
        FadeLook(Look(2), 1.0f, kLookFadeIn, Look(1));
        FadeLook(Look(1), 0.0f, kLookFadeOut);
        SwitchRenderer(earth.Get(), false);
        SetActive(Look(0), false);
        SetActive(Look(1), false);
        SetActive(Look(2), true);
    } else if (L >= kSecondAreaLook) {
        FadeLook(Look(1), 1.0f, kLookFadeIn, Look(0));
        FadeLook(Look(0), 0.0f, kLookFadeOut);
        SwitchRenderer(earth.Get(), false);
        SetActive(Look(1), true);
    } else if (L >= kFirstAreaLook) {
        // The plain earth stays drawn beneath the incoming look and loses its renderer only when
        // the fade is done.
        FadeLook(Look(0), 1.0f, kLookFadeIn, earth.Get());
        SetActive(Look(1), true);
        SetActive(Look(2), false);
    }
}

void LevelContainer::LevelControl() {
    // The bar stays full during the unlock delay; without the lockedLevel test every frame of that
    // wait would start another Unlock.
    if (levelCount == MAXLEVEL || lockedLevel || CityBar().value < 1.0f) return;
    lockedLevel = true;
    StartCoroutine(Unlock(), "Unlock");
}

engine::Routine LevelContainer::Unlock() {
    co_await engine::WaitForSeconds(kUnlockDelay);
    GetNewCity();
}

void LevelContainer::ReadDebugKeys() {
    if (engine::Input::GetKeyDown("O")) CheatCity();
    if (engine::Input::GetKeyDown("M")) GameManager::instance->AddMoney(kDebugKeyMoney);
}

void LevelContainer::GetNewCity() {
    // Raised first, because the panel, the turn, the store write and the listeners below all read
    // the new count.
    levelCount += 1;
    OpenCityPanel();
    // CameraManager writes the camera's position and rotation itself, which would work against the
    // turning rig. BackToCity switches it on again.
    if (CameraManager::instance) CameraManager::instance->SetEnabled(false);
    // tw stays set until BackToCity has finished, so a city unlocked meanwhile starts no second
    // turn and does not overwrite the saved camRot.
    if (!tw) TurnTowardNewCity();
    // Must be emptied before lockedLevel is cleared, or LevelControl would unlock another city on
    // the next frame.
    CityBar().value = 0.0f;
    keys::airport.Write(levelCount);
    // The city and the emptied bar reach the disk together: a stop before the next time save must
    // neither lose the city nor find the full bar that unlocks it once more.
    keys::barval.Write(0.0f);
    engine::Store::Main().Save();
    ShowUnlockedAirport();
    lockedLevel = false;
    // Follows ShowUnlockedAirport, whose SetActive lets a CityPulse on the new city subscribe in
    // its Awake in time to hear this.
    onNewCity.Invoke();
    if (levelCount == MAXLEVEL) return;
    if (AirportAt(levelCount + 1)) CaptionNextCity("NEW: ");
}

void LevelContainer::OpenCityPanel() {
    GamePanel& hud = *UIManager::instance->gamePanel;
    hud.cityPanel->SetActive(true);
    hud.progressPanel->SetActive(false);
    const AirPort* city = AirportAt(levelCount);
    // The order of the children in the scene matters: the panel's first child carries the icon,
    // and that child's second child the picture.
    Node* badge = hud.cityPanel->ChildCount() > 0 ? hud.cityPanel->Child(0) : nullptr;
    if (!city || !badge) return;
    if (auto* icon = badge->GetComponent<engine::Image>()) icon->sprite = city->cityPanelIcon;
    if (Node* picture = badge->ChildCount() > 1 ? badge->Child(1) : nullptr)
        if (auto* vec = picture->GetComponent<engine::Image>()) vec->sprite = city->cityPanelVec;
}

void LevelContainer::TurnTowardNewCity() {
    Node* rig = Rig();
    const AirPort* city = AirportAt(levelCount);
    if (!rig || !city || !city->point) return;
    // Saved before the turn starts; BackToCity returns the rig to these angles.
    camRot = rig->EulerAnglesWorld();
    if (InputManager::instance) InputManager::instance->SetEnabled(false);
    // Subtracted axis by axis: a point at 50 degrees about y and a camera at 20 send the rig to
    // 30.
    const engine::Vec3 to = city->point->EulerAnglesWorld() - cam->EulerAnglesWorld();
    tw = Tween::Rotate(*rig, to, kTurnSeconds).OnComplete([self = engine::Ref<LevelContainer>(this)] {
        if (self) self->GetNewArea();
    });
}

void LevelContainer::ShowUnlockedAirport() const {
    if (static_cast<std::size_t>(levelCount) >= Airports.size() || !Airports[levelCount]) return;
    Node& airport = *Airports[levelCount];
    airport.SetActive(true);
    // The airport is active at once, but its growth to full size begins 0.75 s later.
    Tween::Scale(airport, AirPort::kShownScale, 1.0f)
        .SetDelay(0.75f)
        .SetEase(engine::Ease::OutBounce)
        .SetMotion(engine::Motion::Decorative);
}

// Expects TurnTowardNewCity to have saved camRot. Camera and input come back only when the return
// turn completes, after kBackDelay plus kBackSeconds.
void LevelContainer::BackToCity() {
    Node* rig = Rig();
    if (!rig) return;
    Tween::Rotate(*rig, camRot, kBackSeconds)
        .SetDelay(kBackDelay)
        .OnComplete([self = engine::Ref<LevelContainer>(this)] {
            // Static, so control returns to the player even if the container has gone by then;
            // only the reset of tw needs it alive.
            SwitchCameraAndInput(true);
            if (self) self->tw.reset();
        });
}

void LevelContainer::SwitchCameraAndInput(bool on) {
    if (CameraManager::instance) CameraManager::instance->SetEnabled(on);
    if (InputManager::instance) InputManager::instance->SetEnabled(on);
}

void LevelContainer::CheatMoney() { GameManager::instance->AddMoney(kCheatMoney); }

// Adds a whole bar, so the next LevelControl unlocks a city by the normal path, delay included.
void LevelContainer::CheatCity() { CityBar().value += 1.0f; }

void LevelContainer::CaptionNextCity(const std::string& prefix) {
    // Callers first check AirportAt(levelCount + 1), which makes this index and node valid.
    const engine::Text* name = AirPort::NameLabelOf(*Airports[levelCount + 1]);
    if (!name) {
        engine::Log::Warning("LevelContainer: airport " + std::to_string(levelCount + 1) + " has no name label");
        return;
    }
    levelbartext->SetText(prefix + name->GetText());
}

// Returns the HUD's own bar by reference, so writes through it show at once; the bar's value is
// the only progress the unlock test reads.
engine::ProgressBar& LevelContainer::CityBar() const { return *UIManager::instance->gamePanel->levelbar; }

// The rig is the camera's parent node: turning it swings the camera round while its local pose
// stays as it is.
Node* LevelContainer::Rig() const {
    Node* rig = cam ? cam->Parent() : nullptr;
    if (!rig) engine::Log::Error("LevelContainer: the camera has no rig to turn");
    return rig;
}

}  // namespace skyroutes
