// SocialManager: starts the social SDK and reports the app's activation to it; while the SDK
// covers the game with its own screen the game's time stands still.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "publisher/config/PeloraSDKSettings.h"

namespace publisher {

class SocialManager : public engine::Component {
public:
    std::shared_ptr<const PeloraSDKSettings> settings;

    void Awake() override;

private:
    static void OnInitComplete();
    static void OnHideUnity(bool isGameShown);
};

}  // namespace publisher
