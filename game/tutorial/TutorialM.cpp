/*
 * Walks a new player through a first purchase, flight and hangar visit by switching scene nodes on
 * and off; a returning player gets the upgrade controls straight away. Outside calls drive the
 * steps: buy panel opened and closed, plane sent, plane landed, after which a timed coroutine ends
 * the first stage and begins the upgrade stage. Update then polls the money to raise the upgrade
 * prompt, and the hangar's calls finish the rest. Flags carry the state between steps, while
 * keys::tuto and keys::tuto2 keep the one-time steps from repeating.
 */
#include "game/tutorial/TutorialM.h"

#include "engine/core/Log.h"
#include "game/economy/GamePanel.h"
#include "game/economy/ProgressRunning.h"
#include "game/frame/GameManager.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"

namespace skyroutes {

namespace {

// Hints the scene leaves out are simply not shown.
void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

GamePanel* Hud() { return UIManager::instance ? UIManager::instance->gamePanel.Get() : nullptr; }

// Takes a member pointer, so the button is read from the HUD only once the HUD is known to exist.
void ShowHudButton(engine::Ref<engine::Node> GamePanel::*button) {
    if (GamePanel* hud = Hud()) Show(hud->*button, true);
}

void ShowAddPlane(bool shown) {
    if (ProgressRunning::instance) Show(ProgressRunning::instance->addbutton, shown);
}

}  // namespace

void TutorialM::Awake() {
    if (instance) return;
    instance = this;
    GuidedTutorial::instance = this;
}

void TutorialM::OnDestroy() {
    // Cleared only by the object that registered, so destroying a duplicate leaves the running
    // tutorial in place.
    if (instance.Get() == this) instance = nullptr;
    if (GuidedTutorial::instance == this) GuidedTutorial::instance = nullptr;
}

void TutorialM::Start() {
    if (keys::tuto.Read() == 1) StartReturningPlayer();
    else StartNewPlayer();
}

void TutorialM::StartReturningPlayer() {
    Show(TutoHand1, false);
    Show(TutoText1, false);
    tutorial = false;
    tutorialupgrade = false;
    // Counts the prompt as given, so Update does not raise it for this player.
    up = true;
    ShowHudButton(&GamePanel::upgradebutton);
    ShowHudButton(&GamePanel::worldbutton);
}

// The 700 is the game manager's alone: the store keeps its money until the first purchase writes it.
void TutorialM::StartNewPlayer() {
    if (GameManager::instance) GameManager::instance->money = kNewPlayerMoney;
    else engine::Log::Warning("TutorialM: no game manager, the new player's money is not set");
    if (ProgressRunning::instance) ProgressRunning::instance->OpenPanel();
    // CameraManager::CameraFocus returns early while this is set; TARGETFINISH clears it.
    cameralocked = true;
}

void TutorialM::Update() {
    if (PromptDue()) ShowPrompt();
}

// Only once the upgrade stage has begun: a prompt during the purchase-and-flight stage (money from
// a collect during the closing hints) would dim the HUD with nothing left to lift it.
bool TutorialM::PromptDue() const {
    if (up || !tutorialupgrade || keys::tuto.Read() != 1) return false;
    // The comparison is strict: 300 is not enough, 301 is.
    return GameManager::instance && GameManager::instance->money > kPromptMoney;
}

void TutorialM::ShowPrompt() {
    up = true;
    if (GamePanel* hud = Hud()) hud->DelayCursorUpgrade();
    Show(blackscreen, true);
    Show(TutoHand5, true);
    ShowHudButton(&GamePanel::upgradebutton);
}

void TutorialM::OpenBuyPanel() {
    Show(TutoHand1, false);
    Show(TutoText1, false);
    Show(TutoHand2, true);
    Show(TutoText2, true);
    ShowAddPlane(false);
}

void TutorialM::CloseBuyPanel() {
    Show(TutoHand2, false);
    Show(TutoText2, false);
    Show(TutoHand1, false);
    Show(TutoText3, true);
}

void TutorialM::GOFLY() {
    // The stored 1 makes this a one-time step, and Start reads the same key to choose the
    // returning player's path.
    if (keys::tuto.Read() == 1) return;
    Show(TutoHand1, false);
    Show(TutoHand3, true);
    keys::tuto.Write(1);
}

void TutorialM::GOTARGET() {
    // A key of its own, so later departures leave the hints alone.
    if (keys::tuto2.Read() == 1) return;
    Show(TutoText3, false);
    Show(TutoText4, true);
    Show(TutoHand3, false);
    keys::tuto2.Write(1);
}

// Landing frees the camera at once, but IsTutorial stays true until ClosingSequence ends, 3.25 + 3
// = 6.25 s later.
void TutorialM::TARGETFINISH() {
    cameralocked = false;
    Show(TutoText4, false);
    Show(TutoHand3, false);
    Show(TutoText5, true);
    Show(TutoHand4, true);
    StartCoroutine(ClosingSequence(), "TARGETFINISH");
}

engine::Routine TutorialM::ClosingSequence() {
    co_await engine::WaitForSeconds(kCollectHintSeconds);
    Show(TutoHand4, false);
    Show(TutoText5, false);
    Openzoom();
    co_await engine::WaitForSeconds(kZoomHintSeconds);
    CloseZoom();
    tutorial = false;
    // OpenBuyPanel hid this button; it comes back here.
    ShowAddPlane(true);
    tutorialupgrade = true;
    // PromptDue needs this value, so it is written even if GOFLY was not called.
    keys::tuto.Write(1);
}

void TutorialM::OpenUpgradePanel() {
    onUp = true;
    Show(blackscreen, false);
    Show(blackscreenUpgrade, true);
    Show(TutoHand5, false);
    Show(TutoHand6, true);
}

void TutorialM::UpgradeClickPanel() {
    Show(TutoHand6, false);
    Show(TutoHand7, true);
    onUp = false;
}

void TutorialM::UpgradeClickPanel2() {
    Show(TutoHand7, false);
    tutorialupgrade = false;
    Show(blackscreenUpgrade, false);
}

bool TutorialM::ShowsHint() const {
    // TutorialSample::WayClear relies on this list: a hint node left out of it would not hold the
    // free hint back. ActiveInHierarchy means a hint under a hidden parent does not count.
    const engine::Ref<engine::Node>* hints[] = {&TutoText1, &TutoText2, &TutoText3,  &TutoText4,    &TutoText5,
                                                &TutoTextZoom, &TutoHand1, &TutoHand2, &TutoHand3, &TutoHand4,
                                                &TutoHand5, &TutoHand6, &TutoHand7, &TutoHandZoom, &blackscreen,
                                                &blackscreenUpgrade};
    for (const engine::Ref<engine::Node>* hint : hints)
        if (*hint && (*hint)->ActiveInHierarchy()) return true;
    return false;
}

void TutorialM::Openzoom() {
    Show(TutoHandZoom, true);
    Show(TutoTextZoom, true);
}

void TutorialM::CloseZoom() {
    Show(TutoHandZoom, false);
    Show(TutoTextZoom, false);
}

}  // namespace skyroutes
