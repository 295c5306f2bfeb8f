// GDPRViewTemplate: the consent screens loaded by path "GDPRView": seven pages (welcome, the data
// used, personalise, advertising preferences, partners, measurement, learn more) with their
// texts, switches and links, and the three parts the expandable descriptions add at run time.
#pragma once

#include "engine/core/Node.h"

namespace skyroutes {

struct GDPRViewTemplate {
    static constexpr const char* kLegitimateInterestSwitchPath = "PeloraSDK/Views/LegitimateInterestSwitch";
    static constexpr const char* kExpandedTextPath = "PeloraSDK/Views/ExpandedText";
    static constexpr const char* kPartnersInfoPath = "PeloraSDK/Views/PartnersInfo";

    // The screens and their parts.
    static void Register();
    static void Build(engine::Node& root);
};

}  // namespace skyroutes
