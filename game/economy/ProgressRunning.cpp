/*
 * Opens and closes the panel of plane cards, each time firing an animator trigger and swapping
 * which of the open and close nodes is active. Start goes through OpenPanel, so the panel begins
 * open with its nodes in step. Update compares the count of waiting cards with a threshold to show
 * or hide the collect-all node, and CollectAll opens the panel before it hands the cards to
 * FleetCollect.
 */
#include "game/economy/ProgressRunning.h"

#include "engine/platform/Haptics.h"
#include "engine/ui/Animator.h"
#include "game/economy/GamePanel.h"
#include "game/flights/FleetCollect.h"
#include "game/frame/DataManager.h"
#include "game/frame/UIManager.h"
#include "game/world/GuidedTutorial.h"

namespace skyroutes {

void ProgressRunning::Awake() {
    if (!instance) instance = this;
}

void ProgressRunning::Start() { OpenPanel(); }

void ProgressRunning::Update() {
    if (!content) return;
    const bool offered = FleetCollect::CountWaiting(*content) >= kCollectAllFrom;
    // SetActive is called only on a change, not on every update.
    if (collectAll && collectAll->ActiveSelf() != offered) collectAll->SetActive(offered);
}

void ProgressRunning::OpenPanel() {
    Fire(kOpenTrigger);
    open->SetActive(false);
    close->SetActive(true);
}

void ProgressRunning::ClosePanel() {
    Fire(kCloseTrigger);
    open->SetActive(true);
    close->SetActive(false);
}

void ProgressRunning::AddPlane() {
    if (GuidedTutorial::Running()) GuidedTutorial::instance->OpenBuyPanel();
    if (DataManager::instance && DataManager::instance->vibration) engine::Haptics::Light();
    UIManager::instance->gamePanel->buyPanel->SetActive(true);
}

void ProgressRunning::CollectAll() {
    // One waiting card is enough here, although the node is offered only from kCollectAllFrom.
    if (!content || FleetCollect::CountWaiting(*content) == 0) return;
    OpenPanel();
    FleetCollect::CollectAll(*content);
}

void ProgressRunning::Fire(const char* trigger) {
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace skyroutes
