// TutorialBase: a hand-and-text hint on the HUD's tutorial panel. A derived hint calls Construct when
// it is created; a hint already completed as often as its limit removes itself there and is never
// shown. Dismissing it fades the panel out, counts one more completion under its own store key and
// removes it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/frame/Panel.h"

namespace skyroutes {

class TutorialPanel;

class TutorialBase : public Panel {
public:
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<engine::Node> handRect;
    engine::Ref<engine::Node> textRect;
    engine::Ref<engine::Text> instructionText;
    std::string countKey;  // this hint's completion count in the store

    void Construct(std::string _countKey, int _count);
    int GetCount() const;
    void Activate();
    void Deactivate();

protected:
    static TutorialPanel* SharedPanel();
    // Takes the panel off the screen at once, uncounted: for a hint that makes way for another
    // and comes back when it is done.
    void StepAside();

private:
    // A fade that starts stops the one running, so that a fade-out cannot end a panel shown since.
    static void Fade(TutorialPanel& panel, bool shown, std::function<void()> then = nullptr);
    static void StopFades(TutorialPanel& panel);

    bool dismissed = false;  // a second dismissal during the fade would count twice
};

}  // namespace skyroutes
