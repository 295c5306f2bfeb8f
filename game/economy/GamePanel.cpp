/*
 * Keeps the heads-up display in step with the game: Update copies the money and the plane count
 * into their labels, and the panel methods switch groups of nodes on and off. A counting animation
 * goes through SetMoney, which reads its start back from the label with ShownMoney and writes its
 * steps with ShowMoney. They share the label that moneyText finds, so its text must stay a plain
 * whole number.
 */
#include "game/economy/GamePanel.h"

#include <charconv>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/math/Numbers.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tween.h"
#include "game/frame/GameManager.h"
#include "game/frame/StoreKeys.h"
#include "game/world/GuidedTutorial.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

using engine::FormatInt;
using engine::Tween;

engine::Text* GamePanel::moneyText() const {
    // Null when a step of the path is missing. Callers rely on that: Update and ShowMoney then
    // write nothing, and ShownMoney counts from 0.
    if (!coinPanelRect || coinPanelRect->ChildCount() < 2) return nullptr;
    const engine::Node* amount = coinPanelRect->Child(1);
    return amount->ChildCount() > 0 ? amount->Child(0)->GetComponent<engine::Text>() : nullptr;
}

engine::Button* GamePanel::restartButton() const {
    return restartButtonRect ? restartButtonRect->GetComponent<engine::Button>() : nullptr;
}

void GamePanel::Start() {
    if (engine::Button* button = restartButton())
        button->AddListener("GamePanel.OnClickRestartButton", [self = engine::Ref<GamePanel>(this)] {
            if (self) self->OnClickRestartButton();
        });
    if (levelText && GameManager::instance) levelText->SetText("Level " + FormatInt(GameManager::instance->level));
    keys::barval.Delete();
}

// A panel without its labels (a bare panel being faded) simply shows nothing.
void GamePanel::Update() {
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    // Shown as the whole number it is: a float on the way loses the last digits of large sums.
    if (engine::Text* label = moneyText()) label->SetText(shownMoney.Of(game->money));
    if (engine::Input::GetKeyDown("M")) game->AddMoney(kDebugKeyMoney);
    const LevelContainer* world = LevelContainer::instance.Get();
    if (!world || !totaltext) return;
    totaltext->SetText(FormatInt(static_cast<int>(world->Planes.size())) + " / " + FormatInt(world->levelCount));
}

void GamePanel::PSalesClose() {
    // The player's close is ignored while the tutorial runs; SalesCloseTuto does the same closing
    // without this check.
    if (GuidedTutorial::Running()) return;
    SalesCloseTuto();
}

void GamePanel::SalesCloseTuto() {
    ShowAll(buyerBtns, false);
    buyPanel->SetActive(false);
    if (LevelContainer::instance) LevelContainer::instance->AirportForBuy = nullptr;
}

void GamePanel::CloseCityPanel() {
    cityPanel->SetActive(false);
    progressPanel->SetActive(true);
}

void GamePanel::UpgradePanel() {
    upgradePanel->SetActive(true);
    ShowAll(buyerBtns, true);
    levelbar->GetNode().SetActive(false);
    upgradebutton->SetActive(false);
    worldbutton->SetActive(true);
}

void GamePanel::UpgradePanelExit() {
    if (GuidedTutorial::UpgradeRunning()) return;
    upgradePanel->SetActive(false);
    levelbar->GetNode().SetActive(true);
    ShowAll(buyerBtns, false);
    for (const auto& child : upgradeContent->Children()) engine::Destroy(child.get());
    upgradebutton->SetActive(true);
}

// The tween runs a share of the way, not the sum: a float would round sums near the limit.
void GamePanel::SetMoney(double to, float duration) {
    // The older count has to stop before the label is read below, or it would go on writing over
    // the new one.
    tween.Kill();
    // Two loops of half the duration make one pulse out and back: for 0.3 seconds, 0.15 up to 1.2
    // and 0.15 down again.
    Tween::Scale(*coinPanelRect, kCounterPulseScale, duration * 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetMotion(engine::Motion::Decorative);
    counterFrom = ShownMoney();
    // Reset before the tween is made, because its getter reads this field and a finished count
    // leaves it at 1.
    counterProgress = 0.0f;
    // Tied to the panel, so the callbacks never outlive it.
    tween = Tween::To([this] { return counterProgress; },
                      [this, to](float progress) {
                          counterProgress = progress;
                          // Counting from 100 to 300, a progress of 0.25 shows 150. The completion
                          // callback writes the target itself, so the last number does not depend
                          // on this sum.
                          ShowMoney(counterFrom + (to - counterFrom) * progress);
                      },
                      1.0f, duration)
                .SetTarget(*this)
                .OnComplete([this, to] { ShowMoney(to); });
}

void GamePanel::AddMoney(int amount) {
    SetMoney(engine::SaturatingAdd(amount, inGameCurrency), kCounterSeconds);
}

void GamePanel::DelayCursorUpgrade() { StartCoroutine(BlinkUpgradeCursor(), "DelayCursorUpgrade"); }

engine::Routine GamePanel::BlinkUpgradeCursor() {
    // Has no exit of its own: the hint repeats every 60 seconds, 15 shown and 45 hidden.
    for (;;) {
        upgradecursor->SetActive(true);
        co_await engine::WaitForSeconds(kHintShownSeconds);
        upgradecursor->SetActive(false);
        co_await engine::WaitForSeconds(kHintHiddenSeconds);
    }
}

void GamePanel::OnClickRestartButton() { GameManager::instance->RestartScene(); }

double GamePanel::ShownMoney() const {
    const engine::Text* label = moneyText();
    if (!label) return 0.0;
    const std::string& shown = label->GetText();
    int value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // The whole text must be one int. An empty label fails to parse, "12a" stops before its end
    // and a number beyond int is out of range; all three count from 0.
    if (error != std::errc() || end != shown.data() + shown.size()) {
        engine::Log::Warning("GamePanel: money counter shows [" + shown + "], counting from 0");
        return 0.0;
    }
    return value;
}

void GamePanel::ShowMoney(double value) const {
    if (engine::Text* label = moneyText()) label->SetText(FormatInt(engine::TruncToInt(value)));
}

void GamePanel::ShowAll(const std::vector<engine::Ref<engine::Node>>& nodes, bool shown) {
    for (const engine::Ref<engine::Node>& node : nodes)
        if (node) node->SetActive(shown);
}

}  // namespace skyroutes
