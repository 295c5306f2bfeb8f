/*
 * Switches the panels as the level starts and ends, by listening to the level manager's two
 * events. Listeners are added in Start, which needs the level manager's instance to be set by
 * then.
 */
#include "game/frame/UIManager.h"

#include "game/frame/LevelManager.h"

namespace skyroutes {

void UIManager::Awake() {
    if (!instance) instance = this;
}

void UIManager::Start() {
    gamePanel->Active(true);
    endPanel->Active(false);
    tutorialPanel->Active(false);
    LevelManager& levels = *LevelManager::instance;
    startListener = levels.startEvent.Add([this] { StartGame(); });
    endListener = levels.endGameEvent.Add([this](bool success) { EndGame(success); });
}

// The listeners capture this object, so they must go with it; the level manager may already be
// gone.
void UIManager::OnDestroy() {
    if (LevelManager* levels = LevelManager::instance.Get()) {
        levels->startEvent.Remove(startListener);
        levels->endGameEvent.Remove(endListener);
    }
}

void UIManager::StartGame() { gamePanel->ActiveSmooth(true, 0.5f); }

void UIManager::EndGame(bool success) {
    endPanel->ActiveSmooth(true, 0.5f);
    gamePanel->ActiveSmooth(false, 0.5f);
    if (success)
        endPanel->Success();
    else
        endPanel->Fail();
}

}  // namespace skyroutes
