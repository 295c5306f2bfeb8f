// RateUsView: the rate-us screen: the app's icon and name, five stars (three lit at first), a
// submit button that sends happy players (more than three stars) to the store page, and cancel.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "publisher/config/PeloraSDKSettings.h"

namespace publisher {

class RateUsView : public engine::Component {
public:
    static constexpr float kStoreThreshold = 3.0f;  // more stars than this open the store page

    engine::Ref<engine::Image> appIcon;
    engine::Ref<engine::Node> rateUsScreen;  // what closing destroys
    std::vector<engine::Ref<engine::Node>> enabledStars;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Text> gameNameText;
    std::shared_ptr<const PeloraSDKSettings> settings;
    float rateValue = 3.0f;

    void Start() override;

    // Shows or hides the first `count` stars.
    void EnableStars(bool enable, int count);
    void StarButtonPressed(int n);
    void RateUsButtonPressed();
    void CloseRateUsScreen();
};

}  // namespace publisher
