// PrivacySettingsView: button wiring and the two help boxes.
#include "publisher/consent/PrivacySettingsView.h"

#include "engine/core/Application.h"
#include "publisher/WhileAlive.h"
#include "publisher/consent/CMP.h"
#include "publisher/consent/GDPRView.h"

namespace publisher {

namespace {
// Wires the buttons of a privacy screen to their handlers and carries out what they ask. Awake
// registers each button through Wire, and from then on the presses drive everything: Show opens or
// hides the two help boxes, two handlers hand over to CMP with a GDPRView page index, and one
// passes the typed address to an event. The handlers keep no state of their own, as what is open
// lives in the nodes. A box that is not set is skipped.
void Show(const engine::Ref<engine::Node>& box, bool shown) {
    if (box) box->SetActive(shown);
}
}  // namespace

void PrivacySettingsView::Awake() {
    Wire(accessToDataButton, "PrivacySettingsView.AccessToDataButtonPressed", &PrivacySettingsView::AccessToDataButtonPressed);
    Wire(deleteMyDataButton, "PrivacySettingsView.DeleteMyDataButtonPressed", &PrivacySettingsView::DeleteMyDataButtonPressed);
    Wire(sendEmailButton, "PrivacySettingsView.SendEmailDataPressed", &PrivacySettingsView::SendEmailDataPressed);
    Wire(removeDataButton, "PrivacySettingsView.RemoveDataButtonPressed", &PrivacySettingsView::RemoveDataButtonPressed);
    Wire(closeButton, "PrivacySettingsView.CloseButtonPressed", &PrivacySettingsView::CloseButtonPressed);
    Wire(vendorsButton, "PrivacySettingsView.VendorButtonPressed", &PrivacySettingsView::VendorButtonPressed);
    Wire(preferencesButton, "PrivacySettingsView.PreferencesButtonPressed", &PrivacySettingsView::PreferencesButtonPressed);
}

// An unset button is skipped, so a layout may leave out any of them.
void PrivacySettingsView::Wire(const engine::Ref<engine::Button>& button, const char* handler, void (PrivacySettingsView::*method)()) {
    if (button) button->AddListener(handler, WhileAlive(this, method));
}

void PrivacySettingsView::AccessToDataButtonPressed() { Show(accessDataHelpBox, true); }
void PrivacySettingsView::DeleteMyDataButtonPressed() { Show(deleteDataHelpBox, true); }
void PrivacySettingsView::RemoveDataButtonPressed() { Show(deleteDataHelpBox, false); }
void PrivacySettingsView::CloseButtonPressed() { engine::Destroy(&GetNode()); }
void PrivacySettingsView::VendorButtonPressed() { CMP::OpenGDPRScreen(GDPRView::kPartnersPage); }
void PrivacySettingsView::PreferencesButtonPressed() { CMP::OpenGDPRScreen(GDPRView::kPurposesPage); }

void PrivacySettingsView::SendEmailDataPressed() {
    Show(accessDataHelpBox, false);
    // Copied before the field is cleared, as the event is raised last; with no field set,
    // listeners get an empty string.
    const std::string address = emailInputField ? emailInputField->GetText() : std::string();
    if (emailInputField) emailInputField->SetText("");
    CMP::OnUserEmailReceivedEventHandler.Invoke(address);
}

}  // namespace publisher
