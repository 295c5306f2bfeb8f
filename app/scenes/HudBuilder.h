// HudBuilder: the HUD of the scene "Game" on a portrait canvas: the drag area, the game panel
// (money, level, city bar and caption, fleet panel, buy, upgrade and new-city panels, settings
// widget, statistics screen), the end and tutorial panels, and the cover shown while the world comes up.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/EndPanel.h"
#include "game/economy/GamePanel.h"
#include "game/economy/PlaneMarket.h"
#include "game/economy/StatisticsPanel.h"
#include "game/flights/CityScroll.h"
#include "game/frame/SettingsPanel.h"
#include "game/tutorial/TutorialPanel.h"

namespace skyroutes {

struct HudNodes {
    engine::Ref<GamePanel> gamePanel;
    engine::Ref<EndPanel> endPanel;
    engine::Ref<TutorialPanel> tutorialPanel;
    engine::Ref<engine::Node> cover;
    engine::Ref<engine::Node> inputArea;         // the globe's drag area, under everything
    engine::Ref<engine::Text> cityCaption;       // beside the city bar
    engine::Ref<engine::Button> cityContinue;    // closes the new-city panel
    engine::Ref<CityScroll> destinations;
    engine::Ref<PlaneMarket> market;
    engine::Ref<SettingsPanel> settings;         // on the gear; its window is built over the game panel
    engine::Ref<engine::Button> statisticsButton;  // on the HUD, under every window
    engine::Ref<engine::Node> topShade;          // the top shade's solid part, which the globe keeps below in landscape
};

struct HudBuilder {
    static constexpr float kFleetOpenY = 340.0f;
    static constexpr float kFleetClosedY = -170.0f;
    static constexpr float kFleetSlideSeconds = 0.35f;
    static constexpr float kFleetShownShut = 130.0f;  // of the panel's top: its header
    // Landscape (a 1920x1080 canvas): the fleet panel stands as a column at the right, from under
    // the top bar to the foot, shrunk so it leaves the globe most of the screen; the globe and what
    // is laid out over it keep to the rest, about its middle.
    static constexpr engine::Vec2 kColumnSize{1040.0f, 1000.0f};  // before the shrink
    static constexpr float kColumnScale = 0.8f;
    static constexpr float kColumnMargin = 20.0f;
    static constexpr float kLandscapeWidth = 1920.0f;
    static constexpr float kLandscapeFreeRight = kLandscapeWidth - 2.0f * kColumnMargin - kColumnScale * kColumnSize.x;
    static constexpr float kLandscapeFreeMiddle = kLandscapeFreeRight / 2.0f;
    // The cursor that follows the pointer is drawn (a debug aid for recordings); else it moves unseen.
    static inline bool showTouches = false;

    // Everything under `canvas`, in drawing order.
    static HudNodes Build(engine::Node& canvas);
    // The welcome-back panel, built on `canvas` after the hangar so it comes over it.
    static void BuildWelcomeBack(engine::Node& canvas, GamePanel& panel);

private:
    static engine::Node& BuildInputArea(engine::Node& canvas);
    static void BuildTopBar(GamePanel& panel, HudNodes& nodes);
    static SettingsPanel& BuildSettings(engine::Node& slot);
    static void BuildSettingsWindow(GamePanel& panel, SettingsPanel& settings);
    static void BuildFleetPanel(GamePanel& panel);
    static void AddEmptyFleetNote(engine::Node& fleet, engine::Node& cards);
    static void BuildUpgrade(GamePanel& panel);
    static void BuildBuyPanel(GamePanel& panel, HudNodes& nodes);
    static void BuildMarketTier(engine::Node& market, PlaneMarket& component, int tier);
    static void BuildDestinations(GamePanel& panel, HudNodes& nodes);
    static void BuildCoins(GamePanel& panel);
    static void BuildCityPanel(GamePanel& panel, HudNodes& nodes);
    static void BuildStatistics(GamePanel& panel, HudNodes& nodes);
    static engine::Node& BuildStatisticsPage(engine::Node& page, StatisticsPanel& statistics);
    static void BuildTotals(engine::Node& page, StatisticsPanel& statistics);
    static EndPanel& BuildEndPanel(engine::Node& canvas);
    static engine::Node& BuildCover(engine::Node& canvas);
};

}  // namespace skyroutes
