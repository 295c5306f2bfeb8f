/*
 * Ties each template path to the function that builds its node tree, so that engine::Resources can
 * build a template from its path alone. Plane models and flights need a tier as well, which a
 * small lambda supplies. The picture groups register themselves through their own functions.
 */
#include "app/templates/Templates.h"

#include "app/content/WorldCities.h"
#include "app/templates/CityPictures.h"
#include "app/templates/CoinTemplate.h"
#include "app/templates/DestinationRowTemplate.h"
#include "app/templates/FlightTemplate.h"
#include "app/templates/GlobePictures.h"
#include "app/templates/PlaneCardTemplate.h"
#include "app/templates/PlaneModelTemplate.h"
#include "app/templates/PlanePictures.h"
#include "app/templates/SettingsPictures.h"
#include "app/templates/StatisticsRowTemplate.h"
#include "app/templates/TutorialPictures.h"
#include "app/templates/WelcomeRowTemplate.h"
#include "engine/core/Resources.h"
#include "game/economy/StatisticsPanel.h"

namespace skyroutes {

void RegisterTemplates() {
    engine::Resources::Register(PlaneCardTemplate::kPath, PlaneCardTemplate::Build);
    engine::Resources::Register(DestinationRowTemplate::kPath, DestinationRowTemplate::Build);
    engine::Resources::Register(CoinTemplate::kPath, CoinTemplate::Build);
    engine::Resources::Register(WelcomeRowTemplate::kPath, WelcomeRowTemplate::Build);
    // The path is the panel's own constant, so the key registered here can't drift from the one
    // the panel declares.
    engine::Resources::Register(StatisticsPanel::kRowTemplate, StatisticsRowTemplate::Build);
    engine::Resources::Register(FlightTemplate::kLinePath, FlightTemplate::BuildLine);
    // Tiers count from 1 up to and including kTiers. Each lambda copies its tier; a reference to
    // the loop variable would dangle once the loop ends.
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) {
        engine::Resources::Register(PlaneModelTemplate::Path(tier), [tier](engine::Node& root) { PlaneModelTemplate::Build(root, tier); });
        engine::Resources::Register(FlightTemplate::Path(tier), [tier](engine::Node& root) { FlightTemplate::Build(root, tier); });
    }
    TutorialPictures::Register();
    SettingsPictures::Register();
    PlanePictures::Register();
    // City pictures are registered from the content's city list.
    CityPictures::Register(content::WorldCities::All());
    GlobePictures::Register();
}

}  // namespace skyroutes
