// TutorialM: the guided first-play tutorial. It shows and hides the pointing hands, hint texts and
// dimming screens laid out in the scene as the player buys, sends, lands, opens the hangar, buys a
// part and closes the hangar; the world, the HUD and the hangar call its steps and read its flags.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/world/GuidedTutorial.h"

namespace skyroutes {

class TutorialM : public engine::Component, public GuidedTutorial {
public:
    static inline engine::Ref<TutorialM> instance;

    static constexpr int kNewPlayerMoney = 700;
    static constexpr int kPromptMoney = 300;         // the upgrade prompt waits for more than this
    static constexpr float kCollectHintSeconds = 3.25f;
    static constexpr float kZoomHintSeconds = 3.0f;

    engine::Ref<engine::Node> TutoText1, TutoText2, TutoText3, TutoText4, TutoText5, TutoTextZoom;
    engine::Ref<engine::Node> TutoHand1, TutoHand2, TutoHand3, TutoHand4, TutoHand5, TutoHand6, TutoHand7;
    engine::Ref<engine::Node> TutoHandZoom;
    engine::Ref<engine::Node> blackscreen;         // dims the HUD behind the upgrade prompt
    engine::Ref<engine::Node> blackscreenUpgrade;  // dims the hangar during its steps
    bool tutorial = true;  // the purchase-and-flight stage runs
    bool tutorialupgrade = false;
    bool cameralocked = false;
    bool up = false;    // the upgrade prompt has been shown, or is not wanted
    bool onUp = false;  // the hangar waits for the first part purchase

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenBuyPanel() override;
    void CloseBuyPanel() override;
    void GOFLY();
    void GOTARGET();
    void TARGETFINISH();
    void OpenUpgradePanel() override;
    void UpgradeClickPanel() override;
    void UpgradeClickPanel2() override;
    void Openzoom();
    void CloseZoom();

    // Whether a step shows one of the hints: the free hints wait for the guided ones.
    bool ShowsHint() const;

    // GuidedTutorial
    bool IsTutorial() const override { return tutorial; }
    bool IsTutorialUpgrade() const override { return tutorialupgrade; }
    bool IsCameraLocked() const override { return cameralocked; }
    bool IsOnUp() const override { return onUp; }
    void GoTarget() override { GOTARGET(); }
    void TargetFinish() override { TARGETFINISH(); }

private:
    void StartReturningPlayer();
    void StartNewPlayer();
    bool PromptDue() const;
    void ShowPrompt();
    engine::Routine ClosingSequence();
};

}  // namespace skyroutes
