#include "game/tutorial/TutorialSample.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/frame/StoreKeys.h"

namespace skyroutes {

using engine::Ease;
using engine::LoopType;
using engine::Tween;

void TutorialSample::Awake() { Construct(keys::tutorialSample.name, kLimit); }

void TutorialSample::Start() { ShowTutorial(); }

void TutorialSample::ShowTutorial() {
    if (textRect) textRect->EnsureRect().anchoredPosition = kTextAt;
    if (handRect) {
        handRect->EnsureRect().anchoredPosition = kHandAt;
        handRect->SetLocalEulerAngles({0.0f, 0.0f, kHandTurn});
    }
    if (instructionText) instructionText->SetText(kInstruction);
    PulseText();
    PulseHand();
    Activate();
}

void TutorialSample::PulseText() {
    if (!textRect) return;
    Tween::Scale(*textRect, 1.1f, 2.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

// Grow, shrink, rest, and again from the start.
void TutorialSample::PulseHand() {
    if (!handRect) return;
    tween = engine::Sequence::Create()
                .Append(Tween::Scale(*handRect, 1.2f, 0.3f).SetEase(Ease::Linear))
                .Append(Tween::Scale(*handRect, 0.8f, 0.5f).SetEase(Ease::Linear))
                .AppendInterval(1.5f)
                .SetLoops(-1, LoopType::Restart);
}

void TutorialSample::KillTutorial() {
    if (killed) return;
    killed = true;
    tween.Kill();
    Deactivate();
}

}  // namespace skyroutes
