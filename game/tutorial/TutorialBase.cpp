/*
 * Runs a tutorial hint's life against a stored completion count: setting up borrows the shared
 * panel's hand and text, showing fades the panel in, and dismissing adds to the count, fades out
 * and destroys the hint. Hints share one panel, so a running fade is killed before another begins.
 */
#include "game/tutorial/TutorialBase.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/StoreKey.h"
#include "engine/tween/Tween.h"
#include "game/frame/UIManager.h"
#include "game/tutorial/TutorialPanel.h"

namespace skyroutes {

namespace {

// Hand and text are shared, so scale and colour left by an earlier hint are cleared.
void ResetLook(engine::Node& node, engine::Graphic& graphic) {
    node.SetLocalScale(engine::Vec3(1.0f));
    graphic.color = engine::Color::White();
}

}  // namespace

TutorialPanel* TutorialBase::SharedPanel() {
    return UIManager::instance ? UIManager::instance->tutorialPanel.Get() : nullptr;
}

// A completed hint is destroyed at the end of the frame; being destroy-pending it is never enabled,
// so its start step never runs.
void TutorialBase::Construct(std::string _countKey, int _count) {
    countKey = std::move(_countKey);
    // With a limit of 1, a stored 1 ends the hint and a missing key, read as 0, keeps it.
    if (GetCount() >= _count) engine::Destroy(this);
    TutorialPanel* panel = SharedPanel();
    if (!panel || !panel->hand || !panel->instruction) {
        engine::Log::Warning("TutorialBase: [" + countKey + "] finds no tutorial panel with a hand and a text");
        return;
    }
    handRect = panel->hand->GetNode();
    textRect = panel->instruction->GetNode();
    instructionText = panel->instruction;
    ResetLook(*handRect, *panel->hand);
    ResetLook(*textRect, *panel->instruction);
}

int TutorialBase::GetCount() const { return engine::StoreKey<int>{countKey, 0}.Read(); }

void TutorialBase::StopFades(TutorialPanel& panel) {
    if (engine::CanvasGroup* group = panel.group()) engine::Tween::KillTarget(*group);
}

void TutorialBase::Fade(TutorialPanel& panel, bool shown, std::function<void()> then) {
    StopFades(panel);
    panel.ActiveSmooth(shown, kFadeSeconds, std::move(then));
}

void TutorialBase::Activate() {
    if (TutorialPanel* panel = SharedPanel()) Fade(*panel, true);
}

// Hides the panel at once without counting, so the hint is not completed by it.
void TutorialBase::StepAside() {
    TutorialPanel* panel = SharedPanel();
    if (!panel) return;
    StopFades(*panel);
    panel->Active(false);
}

void TutorialBase::Deactivate() {
    // The hint lives on during the fade, so a repeated call must not count twice.
    if (dismissed) return;
    dismissed = true;
    for (const engine::Ref<engine::Node>& node : {textRect, handRect})
        if (node) engine::Tween::KillTarget(*node);
    // Written before the fade, so the count does not wait for it to finish.
    engine::StoreKey<int>{countKey, 0}.Write(GetCount() + 1);
    TutorialPanel* panel = SharedPanel();
    if (!panel) {
        engine::Destroy(this);
        return;
    }
    // The hint may be destroyed before the fade ends, so the callback holds a reference it can
    // test.
    Fade(*panel, false, [self = engine::Ref<TutorialBase>(this)] {
        if (self) engine::Destroy(self.Get());
    });
}

}  // namespace skyroutes
