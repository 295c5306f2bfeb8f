// PrivacySettingsViewTemplate: the privacy-settings screen loaded by path "PrivacySettingsView".
#pragma once

#include "engine/core/Node.h"

namespace skyroutes {

struct PrivacySettingsViewTemplate {
    static void Register();
    static void Build(engine::Node& root);
};

}  // namespace skyroutes
