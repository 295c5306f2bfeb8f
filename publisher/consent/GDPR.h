// GDPR: a one-button agreement popup with the app's name and icon; agreeing is remembered in the
// store ("GDPR" = 1). Nothing in this build opens it.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace publisher {

class GDPR : public engine::Component {
public:
    std::function<void()> OnCompleted;
    engine::Ref<engine::Text> appName;  // "{0}" in its text becomes the product name
    engine::Ref<engine::Image> appIcon;
    engine::Ref<engine::Button> agreeButton;

    void Start() override;
    void Ask();
    // The agree button: tells OnCompleted, remembers the answer and hides the popup.
    void Close();
    static bool IsAlreadyAsked();
};

}  // namespace publisher
