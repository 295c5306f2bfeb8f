// GDPRView: the paged consent screens. Pages slide in and out sideways; the accept buttons turn
// every switch on and complete the consent, the confirm buttons complete it with the choices as
// they stand; text links open web pages, other pages or the learn-more page.
// Spelt so on purpose (bindings, records and scripts use them): `Choises` and `Toogles` in names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "publisher/consent/ToogleController.h"

namespace publisher {

class LearnMorePageController;

class GDPRView : public engine::Component {
public:
    static constexpr float kPageSlideX = 1500.0f;
    static constexpr float kPageSlideSeconds = 0.25f;
    // Page indices the code moves between.
    static constexpr int kWelcomePage = 0;
    static constexpr int kAboutDataPage = 1;
    static constexpr int kPersonalizePage = 2;
    static constexpr int kPurposesPage = 3;
    static constexpr int kPartnersPage = 4;
    static constexpr int kMeasurementPage = 5;
    static constexpr int kLearnMorePage = 6;

    std::vector<engine::Ref<engine::Node>> pages;
    std::vector<engine::Ref<ToogleController>> purposesToogles;
    std::vector<engine::Ref<ToogleController>> partnersToogles;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> advertisingAndContentMeasurementSeeMoreBackButton;
    engine::Ref<engine::Button> closeAdvertisingPreferencesButton;
    engine::Ref<engine::Button> closePartnersButton;
    engine::Ref<engine::Button> openPartnersButton;
    engine::Ref<engine::Button> acceptWelcomePageButton;
    engine::Ref<engine::Button> acceptPersonalizeYourExperiencePageButton;
    engine::Ref<engine::Button> acceptPartnersPageButton;
    engine::Ref<engine::Button> acceptPurposesPageButton;
    engine::Ref<engine::Button> confirmChoisesPartnersPageButton;
    engine::Ref<engine::Button> confirmChoisesPurposesPageButton;
    engine::Ref<LearnMorePageController> learnMorePage;
    std::int32_t currentPageIndex = 0;
    std::int32_t previousPageIndex() const { return previousPage; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void EnablePage(int pageToDisableIndex, int pageToEnableIndex, bool isLeft);
    void SetStartPage(int pageIndex);
    void CheckTextLink(const std::string& keyword, const std::string& linkID);
    void EnableAllVendorsAndPurposes();

    void BackButtonPressed();
    void CloseAdvertisingPreferencesButtonPressed();
    void ClosePartnersButtonPressed();
    void AcceptWelcomePageButtonPressed();
    void AcceptPersonalizeYourExperiencePageButtonPressed();
    void ConfirmChoisesPartnersPageButtonPressed();
    void ConfirmChoisesPurposesPageButtonPressed();

private:
    void Wire(const engine::Ref<engine::Button>& button, const char* handler, void (GDPRView::*method)());
    void WirePageChange(const engine::Ref<engine::Button>& button, int from, int to, bool isLeft);
    // Finds what a link stands for by its text, else by its id; false when neither is known.
    bool FollowLink(const std::string& link);
    bool OpenLearnMore(const std::string& link);
    void Complete(bool acceptAll);
    void SlidePage(int index, float fromX, float toX, bool deactivateAtEnd);
    engine::Node* Page(int index) const;

    std::int32_t previousPage = 0;
    std::vector<engine::RoutineHandle> pageSlides;
    engine::ListenerId acceptAllListener = 0;
    engine::ListenerId linkListener = 0;
};

}  // namespace publisher
