// LearnMorePageController: the switch's row is shown only for a legitimate interest.
#include "publisher/consent/LearnMorePageController.h"

#include "publisher/WhileAlive.h"
#include "publisher/consent/GDPRView.h"

namespace publisher {

void LearnMorePageController::Awake() {
    if (!GDPRView) GDPRView = GetNode().GetComponentInParent<publisher::GDPRView>();
    if (backButton) backButton->AddListener("LearnMorePageController.BackButton", WhileAlive(this, &LearnMorePageController::BackButton));
}

void LearnMorePageController::SetView(const std::string& text, ToogleType toogleType, const std::string& vendorName,
                                      bool isLegitimateInterest) {
    if (descriptionText) descriptionText->SetText(text);
    if (!toogleController) return;
    toogleController->toogleType = toogleType;
    toogleController->vendorName = vendorName;
    toogleController->isLegitimateInterest = isLegitimateInterest;
    if (engine::Node* row = toogleController->GetNode().Parent()) row->SetActive(isLegitimateInterest);
    // A switch already on screen does not become active again, so it reads its new state here.
    if (toogleController->IsActiveAndEnabled()) toogleController->SetStartView();
}

void LearnMorePageController::BackButton() {
    if (GDPRView) GDPRView->EnablePage(publisher::GDPRView::kLearnMorePage, GDPRView->previousPageIndex(), false);
}

}  // namespace publisher
