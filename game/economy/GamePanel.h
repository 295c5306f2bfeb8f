// GamePanel: the in-game heads-up display: the money counter and its tween, the level text, the
// plane counter, the city bar, the buy, upgrade and new-city panels, the blinking upgrade hint and
// the restart button.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/FormattedInt.h"
#include "engine/math/Numbers.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/frame/Panel.h"

namespace skyroutes {

class GamePanel : public Panel {
public:
    static constexpr float kCounterSeconds = 0.3f;
    static constexpr float kCounterPulseScale = 1.2f;
    static constexpr float kHintShownSeconds = 15.0f;
    static constexpr float kHintHiddenSeconds = 45.0f;
    static constexpr int kDebugKeyMoney = 2000;

    engine::Ref<engine::Node> coinPanelRect;  // its child 1's child 0 carries the money text
    engine::Ref<engine::Node> restartButtonRect;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Node> buyPanel;
    engine::Ref<engine::Node> upgradePanel;
    std::vector<engine::Ref<engine::Node>> buyerBtns;  // shown with the upgrade panel
    int inGameCurrency = 0;
    engine::Ref<engine::Text> totaltext;  // the plane counter
    engine::TweenHandle tween;            // the money counter's value tween
    engine::Ref<engine::Node> upgradecursor;
    engine::Ref<engine::Node> upgradebutton;
    engine::Ref<engine::Node> worldbutton;
    engine::Ref<engine::Node> upgradeContent;
    engine::Ref<engine::Node> cityPanel;
    engine::Ref<engine::Node> progressPanel;
    engine::Ref<engine::ProgressBar> levelbar;  // the city bar

    engine::Text* moneyText() const;
    engine::Button* restartButton() const;

    void Start() override;
    void Update() override;

    void PSalesClose();
    void SalesCloseTuto();
    void CloseCityPanel();
    void UpgradePanel();
    void UpgradePanelExit();
    void SetMoney(double to, float duration);
    void AddMoney(int amount);
    void DelayCursorUpgrade();
    void OnClickRestartButton();

private:
    // The whole number the counter shows now; 0 (logged) when it shows something else.
    double ShownMoney() const;
    void ShowMoney(double value) const;
    static void ShowAll(const std::vector<engine::Ref<engine::Node>>& nodes, bool shown);
    engine::Routine BlinkUpgradeCursor();

    double counterFrom = 0.0;  // where the running count started
    float counterProgress = 0.0f;  // the value tween's share of the way, 0 to 1
    engine::FormattedInt shownMoney{engine::FormatInt};
};

}  // namespace skyroutes
