// ToogleController: a switch on a hidden page changes its state and consent at once; its knob
// and colour are set in place, as no slide runs while it is hidden.
#include "publisher/consent/ToogleController.h"

#include "engine/core/Application.h"
#include "publisher/consent/CMP.h"
#include "publisher/consent/ConsentIDs.h"
#include "publisher/consent/GDPRView.h"
#include "publisher/consent/RectSlide.h"

namespace publisher {

// Drives a consent switch between the record and the screen. OnEnable finds the enclosing GDPRView
// and SetStartView loads the state from the record through EnableToogle, which changes isEnabled
// and the look but not the record. A tap goes through EnableToogle and then CheckToogleResult,
// which writes isEnabled back for this switch or for a whole list.
void ToogleController::OnEnable() {
    GDPRView = GetNode().GetComponentInParent<publisher::GDPRView>();
    SetStartView();
}

void ToogleController::SetStartView() {
    const Pelora::CMP::TCData& record = *CMP::TCData;
    // One purpose, UseLimitedDataToSelectAds, stands for the whole set here, while
    // SetCurrentConsent writes all of RecordedPurposes. A type that matches none of the branches
    // keeps its present state.
    if (toogleType == ToogleType::EnableAllPurposes) {
        EnableToogle(CMP::GetConsentStatus(record.purposes.consents, Pelora::CMP::ConsentIDs::UseLimitedDataToSelectAds));
    } else if (const auto vendorId = PartnerVendorId(toogleType)) {
        EnableToogle(CMP::GetConsentStatus(record.vendors.consents, *vendorId));
    } else if (isLegitimateInterest) {
        EnableToogle(CMP::GetLegitimateInterestStatus(toogleType, vendorName));
    }
    CMP::UpdateConsents();
}

void ToogleController::EnableToogle(bool isToEnable) {
    isEnabled = isToEnable;
    // Without this, a second tap within the 0.15 seconds would leave two slides moving the knob,
    // and the older could paint its colour last.
    StopCoroutine(slide);
    if (IsActiveAndEnabled()) {
        slide = StartCoroutine(Slide(isToEnable), "ToogleSlide");
        return;
    }
    // On is x = 94 and off is x = -94.
    if (toogleToMove) RectSlide::PlaceX(*toogleToMove, isToEnable ? kKnobX : -kKnobX);
    Paint(isToEnable);
}

// The colour changes once the knob has arrived, so a slide stopped midway leaves the painting to
// its successor.
engine::Routine ToogleController::Slide(bool toEnabled) {
    co_await RectSlide::SlideX(toogleToMove, toEnabled ? kKnobX : -kKnobX, kSlideSeconds);
    Paint(toEnabled);
}

void ToogleController::Paint(bool enabled) {
    if (toogleBG) toogleBG->color = enabled ? enabledColor : disabledColor;
}

void ToogleController::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    // Must come first, as CheckToogleResult passes on the new isEnabled.
    EnableToogle(!isEnabled);
    CheckToogleResult();
}

void ToogleController::CheckToogleResult() {
    if (toogleType == ToogleType::EnableAllPartners && GDPRView) {
        ApplyToAll(GDPRView->partnersToogles);
    } else if (toogleType == ToogleType::EnableAllPurposes && GDPRView) {
        ApplyToAll(GDPRView->purposesToogles);
    } else {
        SetCurrentConsent();
    }
}

void ToogleController::ApplyToAll(const std::vector<engine::Ref<ToogleController>>& switches) const {
    for (const auto& other : switches) {
        if (!other) continue;
        // Calls these two directly instead of CheckToogleResult, so an "all" switch in the list
        // does not start another pass over a list.
        other->EnableToogle(isEnabled);
        other->SetCurrentConsent();
    }
}

void ToogleController::SetCurrentConsent() {
    Pelora::CMP::TCData& record = *CMP::TCData;
    // Keep these branches in the order of SetStartView. A partner type is tested before
    // isLegitimateInterest, so it uses the vendor consents even when that flag is set.
    if (toogleType == ToogleType::EnableAllPurposes) {
        for (std::int32_t purpose : Pelora::CMP::ConsentIDs::RecordedPurposes)
            CMP::ChangeConsentStatus(record.purposes.consents, purpose, isEnabled);
    } else if (const auto vendorId = PartnerVendorId(toogleType)) {
        CMP::ChangeConsentStatus(record.vendors.consents, *vendorId, isEnabled);
    } else if (isLegitimateInterest) {
        CMP::ChangeLegitimateInterestStatus(toogleType, vendorName, isEnabled);
    }
}

}  // namespace publisher
