/*
 * Copies the success or the failure references into activePanel, then plays one shared entrance on
 * that copy.
 */
#include "game/economy/EndPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/frame/GameManager.h"

namespace skyroutes {

void EndPanel::Success() {
    activePanel = success;
    Appear(0.5f);
}

void EndPanel::Fail() {
    activePanel = fail;
    Appear(0.5f);
}

void EndPanel::Appear(float duration) {
    const int r = engine::Random::Range(0, kEmojiChoices);
    // With only 3 sprites, a draw of 3 is logged and mainEmoji keeps the sprite it had.
    if (static_cast<std::size_t>(r) < activePanel.emojies.size())
        activePanel.mainEmoji->sprite = activePanel.emojies[static_cast<std::size_t>(r)];
    else
        engine::Log::Error("EndPanel: fewer than five emojis set");
    engine::Tween::Fade(*activePanel.title, 1.0f, duration);
    // Shrunk before the panel is switched on, so the button is not seen at full size first.
    activePanel.continueButton->SetLocalScale(engine::Vec3(0.0f));
    activePanel.self->SetActive(true);
    engine::Tween::Scale(*activePanel.continueButton, 1.0f, duration).SetEase(engine::Ease::OutBack);
}

void EndPanel::OnPressRestart() { GameManager::instance->RestartScene(); }

}  // namespace skyroutes
