// GDPRView: page slides run per page, so a page sent back before its slide ended is not switched
// off by the slide that was taking it away.
#include "publisher/consent/GDPRView.h"

#include <array>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"
#include "publisher/WhileAlive.h"
#include "publisher/consent/CMP.h"
#include "publisher/consent/ConsentPartners.h"
#include "publisher/consent/LearnMorePageController.h"
#include "publisher/consent/LinkHandlerForRichText.h"
#include "publisher/consent/RectSlide.h"

namespace publisher {

namespace {
using Pelora::CMP::ConsentPartners;
using Text = std::string LearnMorePageController::*;

// Drives the consent screens as a row of pages with one current page. Buttons and rich-text links
// lead to EnablePage, which slides one page out and another in; links can also open a web page,
// and the accept and confirm buttons end the flow in Complete. Accepting everything travels as an
// event: Complete invokes acceptAllEventHandler, to which Awake subscribed
// EnableAllVendorsAndPurposes. SetStartPage bypasses the slides and puts one page up directly.
constexpr std::string_view kPartnerPolicyPrefix = "Privacy Policy | ";

// One row of the learn-more table. The text is a pointer to a member of the controller, so the
// table can be constant and still be applied to whichever learnMorePage is set.
struct LearnMoreLink {
    const char* link;
    Text text;
    ToogleType toogleType;
    bool showsLegitimateInterest;
};

// Searched by exact link name. The size is written out: a new row needs it raised, and a removed
// one needs it lowered, or a row with a null link is left for the search to compare.
const std::array<LearnMoreLink, 17> kLearnMoreLinks = {{
    {"LM_StoreAccess", &LearnMorePageController::storeAccessInformationOnADeviceText, ToogleType::StoreAndAccessInformation, true},
    {"LM_UseLimitedData", &LearnMorePageController::useLimitedDataToSelectAdvertisingText, ToogleType::UseLimitedDataToSelectAds, true},
    {"LM_CreateProfiles", &LearnMorePageController::createProfilesForPersonalizedAdvertisingText, ToogleType::CreateProfilesForPersonalizedAds, false},
    {"LM_UseProfiles", &LearnMorePageController::useProfilesToSelectPersonalizedAdvertisingText, ToogleType::UseProfilesToSelectPersonalizedAds, false},
    {"LM_CreateProfilesContent", &LearnMorePageController::createProfilesToPersonalizeContent, ToogleType::CreateProfilesToPersonalizeContent, true},
    {"LM_UseProfilesContent", &LearnMorePageController::useProfilesToSelectPersonalizedContentText, ToogleType::UseProfilesToSelectPersonalizedContent, true},
    {"LM_MeasureAdvertising", &LearnMorePageController::measureAdvertisingPerformanceText, ToogleType::MeasureAdvertisingPerfomance, true},
    {"LM_MeasureContent", &LearnMorePageController::measureContentPerformanceText, ToogleType::MeasureContentPerfomance, true},
    {"LM_UnderstandAudiences", &LearnMorePageController::understandAudiencesThroughStatisticsText, ToogleType::UnderstandAudiencesThroughStatistics, true},
    {"LM_DevelopAndImproveServices", &LearnMorePageController::DevelopAndImproveServicesText, ToogleType::DevelopAndImproveServices, true},
    {"LM_EnsureSecurity", &LearnMorePageController::ensureSecurityText, ToogleType::UseLimitedDataToSelectContent, false},
    {"LM_DeliverAds", &LearnMorePageController::deliverAndPresentAdvertising, ToogleType::Dedault, false},
    {"LM_MatchAndCombineData", &LearnMorePageController::matchAndCombineOfflineDataSources, ToogleType::Dedault, false},
    {"LM_LinkDifferentDevices", &LearnMorePageController::linkDifferentDevices, ToogleType::Dedault, false},
    {"LM_IdentifyDevices", &LearnMorePageController::identifyDevicesBasedOnInformationTransmittedAutomatically, ToogleType::Dedault, false},
    {"LM_UsePreciseGeolocationData", &LearnMorePageController::usePreciseGeolocationData, ToogleType::Dedault, false},
    {"LM_ActivelyScanDeviceCharacteristicsForIdentification", &LearnMorePageController::activelyScanDeviceCharacteristicsForIdentification, ToogleType::Dedault, false},
}};
}  // namespace

// --- set-up --------------------------------------------------------------------------------------

void GDPRView::Awake() {
    pageSlides.resize(pages.size());
    Wire(backButton, "GDPRView.BackButtonPressed", &GDPRView::BackButtonPressed);
    WirePageChange(advertisingAndContentMeasurementSeeMoreBackButton, kMeasurementPage, kPurposesPage, false);
    WirePageChange(openPartnersButton, kPurposesPage, kPartnersPage, true);
    Wire(closeAdvertisingPreferencesButton, "GDPRView.CloseAdvertisingPreferencesButtonPressed", &GDPRView::CloseAdvertisingPreferencesButtonPressed);
    Wire(closePartnersButton, "GDPRView.ClosePartnersButtonPressed", &GDPRView::ClosePartnersButtonPressed);
    Wire(acceptWelcomePageButton, "GDPRView.AcceptWelcomePageButtonPressed", &GDPRView::AcceptWelcomePageButtonPressed);
    // Three buttons on different pages share one handler, since each ends in Complete(true).
    for (const auto* accept : {&acceptPersonalizeYourExperiencePageButton, &acceptPartnersPageButton, &acceptPurposesPageButton})
        Wire(*accept, "GDPRView.AcceptPersonalizeYourExperiencePageButtonPressed", &GDPRView::AcceptPersonalizeYourExperiencePageButtonPressed);
    Wire(confirmChoisesPartnersPageButton, "GDPRView.ConfirmChoisesPartnersPageButtonPressed", &GDPRView::ConfirmChoisesPartnersPageButtonPressed);
    Wire(confirmChoisesPurposesPageButton, "GDPRView.ConfirmChoisesPurposesPageButtonPressed", &GDPRView::ConfirmChoisesPurposesPageButtonPressed);
    // Kept from Awake to OnDestroy, whereas the link listener is held only while the view is
    // enabled.
    acceptAllListener = CMP::acceptAllEventHandler.Add(WhileAlive(this, &GDPRView::EnableAllVendorsAndPurposes));
}

void GDPRView::Wire(const engine::Ref<engine::Button>& button, const char* handler, void (GDPRView::*method)()) {
    if (button) button->AddListener(handler, WhileAlive(this, method));
}

void GDPRView::WirePageChange(const engine::Ref<engine::Button>& button, int from, int to, bool isLeft) {
    if (!button) return;
    // The lambda carries the page numbers, which a plain method handler has no room for, and tests
    // the Ref at click time so that a press without a live view does nothing.
    button->AddListener("GDPRView.EnablePage", [self = engine::Ref<GDPRView>(this), from, to, isLeft] {
        if (self) self->EnablePage(from, to, isLeft);
    });
}

void GDPRView::OnEnable() {
    linkListener = LinkHandlerForRichText::OnClickedOnLinkEvent.Add(WhileAlive(this, &GDPRView::CheckTextLink));
}

void GDPRView::OnDisable() {
    LinkHandlerForRichText::OnClickedOnLinkEvent.Remove(linkListener);
    // Zeroed because OnDestroy removes the listener too and must not pass an id that was already
    // given back.
    linkListener = 0;
}

void GDPRView::OnDestroy() {
    CMP::acceptAllEventHandler.Remove(acceptAllListener);
    LinkHandlerForRichText::OnClickedOnLinkEvent.Remove(linkListener);
}

// --- pages ---------------------------------------------------------------------------------------

engine::Node* GDPRView::Page(int index) const {
    // Negative values are tested before the cast, which would turn -1 into a huge index. A slot in
    // range but left unset also comes back as null.
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) return nullptr;
    return pages[static_cast<std::size_t>(index)].Get();
}

void GDPRView::EnablePage(int pageToDisableIndex, int pageToEnableIndex, bool isLeft) {
    // Both pages are checked before anything moves, so a missing one leaves the slides and both
    // indexes untouched. If both are missing, the warning names the page to disable.
    if (!Page(pageToDisableIndex) || !Page(pageToEnableIndex)) {
        engine::Log::Warning("GDPRView: no page " + std::to_string(Page(pageToDisableIndex) ? pageToEnableIndex : pageToDisableIndex) +
                             ", the page stays as it is");
        return;
    }
    // With isLeft true the old page goes from 0 to -kPageSlideX while the new one comes from
    // +kPageSlideX to 0; with false both signs flip. The two therefore move the same way, side by
    // side.
    const float away = isLeft ? -kPageSlideX : kPageSlideX;
    SlidePage(pageToDisableIndex, 0.0f, away, true);
    Page(pageToEnableIndex)->SetActive(true);
    SlidePage(pageToEnableIndex, -away, 0.0f, false);
    currentPageIndex = pageToEnableIndex;
    previousPage = pageToDisableIndex;
}

void GDPRView::SlidePage(int index, float fromX, float toX, bool deactivateAtEnd) {
    // Repeated here in case pages has changed size since Awake. The index itself must be valid
    // already, which EnablePage has checked.
    pageSlides.resize(pages.size());
    engine::RoutineHandle& slide = pageSlides[static_cast<std::size_t>(index)];
    // Stopped before the page is placed and a new slide starts, or two routines would move the
    // same page.
    StopCoroutine(slide);
    const engine::Ref<engine::Node> page = Page(index);
    RectSlide::PlaceX(*page, fromX);
    // Stays empty for the page coming in, which must remain active once it arrives.
    std::function<void()> atEnd;
    // Holds its own Ref and tests it, as the page may be gone when the slide ends.
    if (deactivateAtEnd) atEnd = [page] {
        if (page) page->SetActive(false);
    };
    slide = StartCoroutine(RectSlide::SlideX(page, toX, kPageSlideSeconds, std::move(atEnd)), "PageSlide");
}

void GDPRView::SetStartPage(int pageIndex) {
    if (!Page(pageIndex)) {
        engine::Log::Warning("GDPRView: no page " + std::to_string(pageIndex) + ", opening the welcome page");
        pageIndex = kWelcomePage;
    }
    // Stopped before the pages are placed, since a slide still running could shift a page again or
    // switch the start page off at its end.
    for (engine::RoutineHandle slide : pageSlides) StopCoroutine(slide);
    for (const auto& page : pages) {
        if (!page) continue;
        page->SetActive(false);
        RectSlide::PlaceX(*page, 0.0f);
    }
    // Checked again because the welcome page used as the fallback may be missing too; then no page
    // is shown.
    if (engine::Node* page = Page(pageIndex)) page->SetActive(true);
    currentPageIndex = pageIndex;
}

// --- buttons -------------------------------------------------------------------------------------

void GDPRView::BackButtonPressed() { EnablePage(kAboutDataPage, kWelcomePage, false); }
void GDPRView::CloseAdvertisingPreferencesButtonPressed() { EnablePage(kPurposesPage, kPersonalizePage, false); }
// Returns to the page the partners page was opened from, purposes or personalize. previousPage is
// passed by value, so EnablePage overwriting it does not change the target.
void GDPRView::ClosePartnersButtonPressed() { EnablePage(kPartnersPage, previousPage, false); }
void GDPRView::AcceptWelcomePageButtonPressed() { Complete(true); }
void GDPRView::AcceptPersonalizeYourExperiencePageButtonPressed() { Complete(true); }
// Passing false skips the accept-all event, so the toggles are left as the user set them.
void GDPRView::ConfirmChoisesPartnersPageButtonPressed() { Complete(false); }
void GDPRView::ConfirmChoisesPurposesPageButtonPressed() { Complete(false); }

void GDPRView::Complete(bool acceptAll) {
    // Raised ahead of CMP_Completed, so that the consents are switched on before completion is
    // announced.
    if (acceptAll) CMP::acceptAllEventHandler.Invoke();
    CMP::CMP_Completed();
    engine::Destroy(&GetNode());
}

void GDPRView::EnableAllVendorsAndPurposes() {
    // Partners first, then purposes, with the same two calls for each; unset slots are passed over
    // so one gap does not end the walk.
    for (const auto* list : {&partnersToogles, &purposesToogles})
        for (const auto& toogle : *list) {
            if (!toogle) continue;
            toogle->EnableToogle(true);
            toogle->SetCurrentConsent();
        }
}

// --- links ---------------------------------------------------------------------------------------

void GDPRView::CheckTextLink(const std::string& keyword, const std::string& linkID) {
    // The id gets its turn only when the keyword matched nothing, so one click follows at most one
    // link.
    if (!FollowLink(keyword)) FollowLink(linkID);
}

bool GDPRView::FollowLink(const std::string& link) {
    if (link == "Terms") {
        engine::OpenUrl::Open(ConsentPartners::kPublisherTermsUrl);
    } else if (link == "Privacy Policy") {
        engine::OpenUrl::Open(ConsentPartners::kPublisherPrivacyPolicyUrl);
    } else if (link.starts_with(kPartnerPolicyPrefix)) {
        // What follows the prefix must equal a partner's name exactly: "Privacy Policy | Adnova"
        // looks up "Adnova". An unknown name returns false, which lets CheckTextLink go on to the
        // id.
        const auto* partner = ConsentPartners::ByName(std::string_view(link).substr(kPartnerPolicyPrefix.size()));
        if (!partner) return false;
        engine::OpenUrl::Open(partner->privacyPolicyUrl);
    } else if (link == "ourPartners") {
        // The page to leave is fixed as the personalize page; currentPageIndex is not consulted.
        EnablePage(kPersonalizePage, kPartnersPage, true);
    } else if (link == "customizeOptions") {
        EnablePage(kPersonalizePage, kPurposesPage, true);
    } else {
        return OpenLearnMore(link);
    }
    // True means the link was recognised, even if EnablePage then refused because a page is
    // missing.
    return true;
}

bool GDPRView::OpenLearnMore(const std::string& link) {
    for (const LearnMoreLink& entry : kLearnMoreLinks) {
        if (link != entry.link) continue;
        // The view is filled before the slide starts, so the page comes in with its content set.
        // Without a controller the page still opens.
        if (learnMorePage) learnMorePage->SetView((*learnMorePage).*entry.text, entry.toogleType, ConsentPartners::kPublisherName, entry.showsLegitimateInterest);
        EnablePage(kPurposesPage, kLearnMorePage, true);
        return true;
    }
    return false;
}

}  // namespace publisher
