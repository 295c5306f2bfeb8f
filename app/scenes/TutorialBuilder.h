// TutorialBuilder: the tutorials of the scene "Game": the guided tutorial's hands, texts and
// dimming screens, each in the window that holds the control it points at so that it stays there,
// and the hand-and-text sample on the HUD's tutorial panel with its full-screen dismissing touch.
#pragma once

#include "app/scenes/HudBuilder.h"
#include "engine/core/Scene.h"
#include "game/economy/HangarManager.h"
#include "game/tutorial/TutorialM.h"

namespace skyroutes {

struct TutorialBuilder {
    static constexpr float kHandSide = 150.0f;
    static constexpr float kHintFont = 52.0f;

    // After the HUD and the hangar, so that the sample starts after the UI manager hides its panel.
    static void Build(engine::Scene& scene, const HudNodes& hud, HangarManager& hangar);

private:
    static void BuildHudHints(TutorialM& tutorial, GamePanel& panel);
    static void BuildBuyHints(TutorialM& tutorial, GamePanel& panel);
    static void BuildPrompt(TutorialM& tutorial, GamePanel& panel);
    static void BuildHangarHints(TutorialM& tutorial, HangarManager& hangar);
    static void BuildSample(engine::Scene& scene, TutorialPanel& panel);
};

}  // namespace skyroutes
