/*
 * Copies the GameManager's money to the text, skipping frames where either is missing.
 */
#include "game/economy/MoneyLabel.h"

#include "game/frame/GameManager.h"

namespace skyroutes {

void MoneyLabel::Update() {
    if (text && GameManager::instance) text->SetText(shown.Of(GameManager::instance->money));
}

}  // namespace skyroutes
