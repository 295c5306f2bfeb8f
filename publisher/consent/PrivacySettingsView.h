// PrivacySettingsView: the privacy-settings screen: help boxes for access to and deletion of
// one's data, a box for an e-mail address, and ways into the consent screens' partner and
// preference pages, which open over it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace publisher {

class PrivacySettingsView : public engine::Component {
public:
    engine::Ref<engine::Node> accessDataHelpBox;
    engine::Ref<engine::Node> deleteDataHelpBox;
    engine::Ref<engine::Button> accessToDataButton;
    engine::Ref<engine::Button> deleteMyDataButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> sendEmailButton;
    engine::Ref<engine::Button> removeDataButton;
    engine::Ref<engine::Button> preferencesButton;
    engine::Ref<engine::Button> vendorsButton;
    engine::Ref<engine::InputField> emailInputField;

    void Awake() override;

    void AccessToDataButtonPressed();
    void DeleteMyDataButtonPressed();
    // Hands the address to whoever listens (no one in this build) and clears the box: the
    // address is neither logged nor kept.
    void SendEmailDataPressed();
    void RemoveDataButtonPressed();
    void CloseButtonPressed();
    void VendorButtonPressed();
    void PreferencesButtonPressed();

private:
    void Wire(const engine::Ref<engine::Button>& button, const char* handler, void (PrivacySettingsView::*method)());
};

}  // namespace publisher
