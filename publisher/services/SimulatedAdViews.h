// SimulatedAdViews: what the simulated ad network puts on screen: a full-screen ad panel (the
// creative, a close button and, for rewarded videos, the time left until the reward) and a banner
// strip at the bottom. Both are UI trees kept across scene loads, above the game's canvases.
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "publisher/services/AdInfo.h"

namespace publisher {

class SimulatedAdViews {
public:
    static constexpr int kFullscreenSortOrder = 1000;
    static constexpr int kBannerSortOrder = 900;

    void OpenFullscreen(const AdInfo& ad, bool rewarded, std::function<void()> onClose, std::function<void()> onClick);
    // Rewarded panels count down to the reward and then say it was earned.
    void SetRewardSecondsLeft(double seconds);
    void CloseFullscreen();

    void ShowBanner(const AdInfo& ad, engine::Color background, std::function<void()> onClick);
    void HideBanner();

private:
    engine::Ref<engine::Node> fullscreen;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Node> banner;
};

}  // namespace publisher
