/*
 * Fills the level and money texts once at start from the GameManager, which must already exist.
 */
#include "game/economy/MainPanel.h"

#include "engine/math/Numbers.h"
#include "game/frame/GameManager.h"

namespace skyroutes {

void MainPanel::Start() {
    levelText->SetText("LEVEL " + engine::FormatInt(GameManager::instance->level));
    moneyText->SetText(engine::FormatInt(GameManager::instance->money));
}

}  // namespace skyroutes
