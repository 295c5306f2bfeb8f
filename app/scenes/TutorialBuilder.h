// TutorialBuilder: the tutorials of the scene "Game", on a layer of their own over every panel: the
// guided tutorial's hands, texts and dimming screens, each tied to the control it is about and
// placed beside it at run time, and the hand-and-text sample's panel, dismissed by a touch on the
// globe's drag area that the drag still gets.
#pragma once

#include "app/scenes/HudBuilder.h"
#include "engine/core/Scene.h"
#include "game/economy/HangarManager.h"
#include "game/tutorial/TutorialM.h"

namespace skyroutes {

struct TutorialBuilder {
    static constexpr float kHandSide = 150.0f;
    static constexpr float kHintFont = 52.0f;

    // After the HUD and the hangar, so that the sample starts after the UI manager hides its panel
    // and the layer lies over the hangar's panel.
    static void Build(engine::Scene& scene, const HudNodes& hud, HangarManager& hangar);

private:
    static engine::Node& BuildLayer(const HudNodes& hud);
    static void BuildDims(TutorialM& tutorial, engine::Node& layer);
    static void BuildFleetHints(TutorialM& tutorial, engine::Node& layer, GamePanel& panel);
    static void BuildBuyHints(TutorialM& tutorial, engine::Node& layer, GamePanel& panel);
    static void BuildZoomHint(TutorialM& tutorial, engine::Node& layer, engine::Node& dragArea);
    static void BuildUpgradeHints(TutorialM& tutorial, engine::Node& layer, GamePanel& panel, HangarManager& hangar);
    static void BuildSample(engine::Scene& scene, const HudNodes& hud, engine::Node& layer);
};

}  // namespace skyroutes
