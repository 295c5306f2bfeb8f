#include "game/tutorial/TutorialSample.h"

#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/tutorial/TutorialM.h"

namespace skyroutes {

using engine::Ease;
using engine::LoopType;
using engine::Tween;

void TutorialSample::Awake() { Construct(keys::tutorialSample.name, kLimit); }

// Laid out at once, so that where its hand will be can be asked before it shows.
void TutorialSample::Start() {
    LayOut();
    if (WayClear()) Appear();
}

void TutorialSample::Update() {
    if (killed) return;
    const bool clear = WayClear();
    if (clear && !onScreen) Appear();
    if (!clear && onScreen) MakeWay();
}

void TutorialSample::OnDestroy() { SetTouch(false); }

void TutorialSample::ShowTutorial() {
    LayOut();
    PulseText();
    PulseHand();
    Activate();
}

void TutorialSample::LayOut() {
    if (textRect) textRect->EnsureRect().anchoredPosition = kTextAt;
    if (handRect) {
        handRect->EnsureRect().anchoredPosition = kHandAt;
        handRect->SetLocalEulerAngles({0.0f, 0.0f, kHandTurn});
    }
    if (instructionText) instructionText->SetText(kInstruction);
}

void TutorialSample::PulseText() {
    if (!textRect) return;
    Tween::Scale(*textRect, 1.1f, 2.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetMotion(engine::Motion::Ambient);
}

// Grow, shrink, rest, and again from the start.
void TutorialSample::PulseHand() {
    if (!handRect) return;
    tween = engine::Sequence::Create()
                .Append(Tween::Scale(*handRect, 1.2f, 0.3f).SetEase(Ease::Linear))
                .Append(Tween::Scale(*handRect, 0.8f, 0.5f).SetEase(Ease::Linear))
                .AppendInterval(1.5f)
                .SetLoops(-1, LoopType::Restart)
                .SetMotion(engine::Motion::Ambient);
}

void TutorialSample::KillTutorial() {
    if (killed) return;
    killed = true;
    tween.Kill();
    SetTouch(false);
    Deactivate();
}

// The guided step's hint and the upgrade button's call come first: one hint at a time.
bool TutorialSample::WayClear() {
    if (TutorialM::instance && TutorialM::instance->ShowsHint()) return false;
    const GamePanel* hud = UIManager::instance ? UIManager::instance->gamePanel.Get() : nullptr;
    if (hud && hud->upgradecursor && hud->upgradecursor->ActiveInHierarchy()) return false;
    return HudShown() && HandOverControl();
}

// A window over the globe, the cover or a dim would take the tap the hint asks for. Asked a few
// times a second: a raycast through every canvas each frame cost most of a frame.
bool TutorialSample::HandOverControl() {
    coverCheckIn -= engine::Time::unscaledDeltaTime;
    if (coverCheckIn > 0.0f) return handOverControl;
    coverCheckIn = kCoverCheckSeconds;
    handOverControl = ControlUnderHand();
    return handOverControl;
}

bool TutorialSample::ControlUnderHand() const {
    if (!touch || !handRect) return true;
    const engine::Node& control = touch->GetNode();
    const engine::Vec2 middle = engine::UiLayout::WorldRect(*handRect).Center();
    return engine::EventSystem::Current().Reaches(control, engine::UiLayout::CanvasToScreen(control, middle));
}

// The hangar hides the HUD and the globe with it.
bool TutorialSample::HudShown() {
    const GamePanel* hud = UIManager::instance ? UIManager::instance->gamePanel.Get() : nullptr;
    const engine::CanvasGroup* group = hud ? hud->group() : nullptr;
    return !group || (group->alpha > 0.0f && group->blocksRaycasts);
}

void TutorialSample::Appear() {
    onScreen = true;
    SetTouch(true);
    if (shownOnce) {
        Activate();
        return;
    }
    shownOnce = true;
    ShowTutorial();
}

void TutorialSample::MakeWay() {
    onScreen = false;
    SetTouch(false);
    StepAside();
}

void TutorialSample::SetTouch(bool on) {
    if (touch) touch->SetEnabled(on);
}

}  // namespace skyroutes
