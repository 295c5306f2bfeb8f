// The consent screens as the app builds them: accepting, the "all" switches, page moves and their
// way back, the learn-more page, switch clicks, taps on links, readable text, pages that fit a
// phone held either way, and the privacy settings with the e-mail box.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "PublisherAppTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextScale.h"
#include "publisher/consent/ConsentIDs.h"
#include "publisher/consent/ConsentPartners.h"
#include "publisher/consent/GDPRView.h"
#include "publisher/consent/LearnMorePageController.h"
#include "publisher/consent/PrivacySettingsView.h"
#include "publisher/consent/ToogleController.h"

namespace skyroutes::test {
namespace {

using Pelora::CMP::ConsentIDs;
using publisher::CMP;
using publisher::GDPRView;
using publisher::ToogleController;
using publisher::ToogleType;

// Drives the consent and privacy screens through their own buttons, switches and links, and
// compares the widgets with the consent record. Open builds a GDPRView on a page and steps a
// frame; a test then clicks, taps a screen point or calls CheckTextLink. Choices land in the
// static CMP::TCData, are read back from disk through RecordOnDisk, and in two tests also from
// strings in the store. Page changes slide, so ShownPages first lets the slides finish and only
// then lists the active pages.
class ConsentScreens : public PublisherAppTest {
protected:
    GDPRView& Open(int page) {
        GDPRView* view = CMP::OpenGDPRScreen(page);
        EXPECT_NE(view, nullptr);
        Step();
        return *view;
    }
    static engine::Node& PageNode(GDPRView& view, int index) { return *view.pages[static_cast<std::size_t>(index)]; }
    // The pages on screen once the slides are over.
    std::vector<int> ShownPages(GDPRView& view) {
        Advance(GDPRView::kPageSlideSeconds + 0.05);
        std::vector<int> shown;
        for (std::size_t i = 0; i < view.pages.size(); ++i) {
            if (!view.pages[i]->ActiveSelf()) continue;
            // Being active is not enough: a page left partway through a slide would sit at an x
            // other than 0 and fail here.
            EXPECT_EQ(view.pages[i]->Rect()->anchoredPosition.x, 0.0f) << i;
            shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    // Found by type, so tests do not depend on the order of the list. A missing switch throws,
    // which fails the test.
    static ToogleController& PartnerSwitch(GDPRView& view, ToogleType type) {
        for (const auto& toogle : view.partnersToogles)
            if (toogle->toogleType == type) return *toogle;
        throw std::runtime_error("no switch of that partner");
    }
    // The centre, in screen pixels, of a character inside the link `id` of a label.
    static std::optional<engine::Vec2> LinkPoint(const engine::Text& label, const std::string& id) {
        // Glyph boxes are in the label's own units, so the centre is scaled to the canvas and
        // added to the label's corner before the change to screen pixels. With a corner at (10,
        // 20), a centre of (30, 8) and a scale of 0.5, that gives (25, 24) on the canvas. The
        // first glyph of the link is taken.
        const engine::TextLayout layout = label.Layout();
        const engine::UiRect rect = engine::UiLayout::WorldRect(label.GetNode());
        const engine::Vec2 scale = engine::UiLayout::CanvasScale(label.GetNode());
        for (const auto& glyph : layout.Glyphs())
            if (label.Runs()[glyph.run].link == id)
                return engine::UiLayout::CanvasToScreen(label.GetNode(), rect.min + glyph.box.Center() * scale);
        return std::nullopt;
    }
    static const engine::Text* LabelWithLink(engine::Node& page, const std::string& id) {
        std::vector<engine::Text*> texts;
        // Pages not on screen are searched too. The id is matched with its quotes, as written in
        // the markup, so "Privacy Policy" does not match the longer id "Privacy Policy | Adnova".
        page.GetComponentsInChildren(texts, true);
        for (const engine::Text* text : texts)
            if (text->GetText().find("\"" + id + "\"") != std::string::npos) return text;
        return nullptr;
    }
};

TEST_F(ConsentScreens, AcceptOnTheWelcomePageConsentsToEveryPartnerAndPurposeThenCompletes) {
    GDPRView& view = Open(GDPRView::kWelcomePage);
    // Taken before the click, because the view goes away once accepted; the Ref then tests false,
    // where the plain reference would dangle.
    const engine::Ref<engine::Node> screens(view.GetNode());
    ASSERT_TRUE(view.acceptWelcomePageButton->Click());

    const Pelora::CMP::TCData& record = *CMP::TCData;
    for (const auto& [vendor, consented] : record.vendors.consents.Entries()) EXPECT_TRUE(consented) << vendor;
    ASSERT_EQ(record.purposes.consents.Size(), 9u);
    for (const auto& [purpose, consented] : record.purposes.consents.Entries()) EXPECT_TRUE(consented) << purpose;
    EXPECT_TRUE(CMP::GetLegitimateInterestStatus(ToogleType::MeasureAdvertisingPerfomance, "Pelora"));
    EXPECT_TRUE(record.IsAlreadyAsked);
    EXPECT_EQ(record.eventStatus, "useractioncomplete");
    const auto file = RecordOnDisk();
    EXPECT_EQ(file["IsAlreadyAsked"], true);
    EXPECT_EQ(file["vendors"]["consents"][std::to_string(ConsentIDs::Mediatrix)], true);
    // Purposes 2 to 10 make the nine entries, each a number, a space and 1, and each closed by a
    // comma, the last one too.
    EXPECT_EQ(engine::Store::Main().GetString("IABConsent_ParsedPurposeConsents"), "2 1,3 1,4 1,5 1,6 1,7 1,8 1,9 1,10 1,");
    // Switches on pages never shown took their state all the same.
    EXPECT_TRUE(PartnerSwitch(view, ToogleType::Adnova).isEnabled);
    // The view is removed with the next frame, not in the click, so its switches had to be read
    // before this.
    Step();
    EXPECT_FALSE(screens);
}

TEST_F(ConsentScreens, TurningAllPurposesOffStoresARefusalForEachOfTheNinePurposes) {
    // Consents are set in the record before Open, because a switch takes its state when its page
    // opens. Starting from true also proves that the click wrote each false.
    for (int purpose : ConsentIDs::RecordedPurposes) CMP::TCData->purposes.consents.Set(purpose, true);
    GDPRView& view = Open(GDPRView::kPurposesPage);
    ToogleController& all = *view.purposesToogles.front();
    ASSERT_EQ(all.toogleType, ToogleType::EnableAllPurposes);
    EXPECT_TRUE(all.isEnabled);  // it showed the stored consent when its page opened

    engine::PointerEventData tap;
    // The handler is called directly, with no hit test and no frame, so the file read next shows
    // that the click itself stores the change.
    all.OnPointerClick(tap);

    const auto consents = RecordOnDisk()["purposes"]["consents"];
    ASSERT_EQ(consents.size(), 9u);
    for (const auto& [purpose, consented] : consents.items()) EXPECT_EQ(consented, false) << purpose;
    for (const auto& toogle : view.purposesToogles) EXPECT_FALSE(toogle->isEnabled) << ToogleTypeName(toogle->toogleType);
}

TEST_F(ConsentScreens, ThePartnersPageClosesBackToThePageItWasOpenedFrom) {
    // The two pages lead to the partners page differently, one by a button and one by a link in
    // its text, and the way back has to work for both.
    for (const int from : {GDPRView::kPurposesPage, GDPRView::kPersonalizePage}) {
        GDPRView& view = Open(from);
        if (from == GDPRView::kPurposesPage)
            view.openPartnersButton->Click();
        else
            view.CheckTextLink("our partners", "ourPartners");
        EXPECT_EQ(ShownPages(view), std::vector<int>{GDPRView::kPartnersPage}) << from;
        view.closePartnersButton->Click();
        EXPECT_EQ(ShownPages(view), std::vector<int>{from}) << from;
        EXPECT_EQ(view.currentPageIndex, from);
        engine::DestroyImmediate(&view.GetNode());
    }
}

TEST_F(ConsentScreens, APageSentBackBeforeItsSlideEndedStaysOnScreen) {
    GDPRView& view = Open(GDPRView::kPurposesPage);
    view.openPartnersButton->Click();
    // Three frames leave the first slide unfinished. If its end still hid the purposes page after
    // the return, ShownPages would not list it.
    Step(3);
    view.closePartnersButton->Click();
    EXPECT_EQ(ShownPages(view), std::vector<int>{GDPRView::kPurposesPage});
}

TEST_F(ConsentScreens, LearnMoreShowsItsTextAndItsSwitchOnlyForALegitimateInterest) {
    // Each row holds a pointer to a member, so the expected text is read from the opened page
    // itself and a change of wording needs no change here.
    const struct {
        const char* link;
        std::string publisher::LearnMorePageController::*text;
        ToogleType type;
        bool switchShown;
    } cases[] = {
        {"LM_CreateProfiles", &publisher::LearnMorePageController::createProfilesForPersonalizedAdvertisingText,
         ToogleType::CreateProfilesForPersonalizedAds, false},
        {"LM_MeasureAdvertising", &publisher::LearnMorePageController::measureAdvertisingPerformanceText,
         ToogleType::MeasureAdvertisingPerfomance, true},
        {"LM_DeliverAds", &publisher::LearnMorePageController::deliverAndPresentAdvertising, ToogleType::Dedault, false},
    };
    for (const auto& c : cases) {
        // Legitimate interest is granted for every row, yet only MeasureAdvertisingPerfomance may
        // show it: for the others the switch stays hidden and off, whatever the record holds.
        CMP::ChangeLegitimateInterestStatus(c.type, "Pelora", true);
        GDPRView& view = Open(GDPRView::kPurposesPage);
        view.CheckTextLink("Learn more", c.link);
        EXPECT_EQ(ShownPages(view), std::vector<int>{GDPRView::kLearnMorePage}) << c.link;
        publisher::LearnMorePageController& page = *view.learnMorePage;
        EXPECT_EQ(page.descriptionText->GetText(), page.*c.text) << c.link;
        EXPECT_FALSE(page.descriptionText->GetText().empty()) << c.link;
        EXPECT_EQ(page.toogleController->GetNode().ActiveInHierarchy(), c.switchShown) << c.link;
        EXPECT_EQ(page.toogleController->toogleType, c.type) << c.link;
        EXPECT_EQ(page.toogleController->isEnabled, c.switchShown) << c.link;  // read from the record where it counts
        page.backButton->Click();
        EXPECT_EQ(ShownPages(view), std::vector<int>{GDPRView::kPurposesPage}) << c.link;
        engine::DestroyImmediate(&view.GetNode());
    }
}

TEST_F(ConsentScreens, ASwitchSlidesItsKnobAndTakesItsColourAtTheEnd) {
    GDPRView& view = Open(GDPRView::kPartnersPage);
    ToogleController& adnova = PartnerSwitch(view, ToogleType::Adnova);
    engine::PointerEventData tap;
    adnova.OnPointerClick(tap);
    // Two frames in, the knob is between its off place at -kKnobX and its on place at kKnobX, and
    // the colour is still the old one.
    Step(2);
    const float x = adnova.toogleToMove->Rect()->anchoredPosition.x;
    EXPECT_GT(x, -ToogleController::kKnobX);
    EXPECT_LT(x, ToogleController::kKnobX);
    EXPECT_EQ(adnova.toogleBG->color, adnova.disabledColor);
    Advance(ToogleController::kSlideSeconds);
    EXPECT_EQ(adnova.toogleToMove->Rect()->anchoredPosition.x, ToogleController::kKnobX);
    EXPECT_EQ(adnova.toogleBG->color, adnova.enabledColor);
}

TEST_F(ConsentScreens, TwoQuickClicksOnASwitchLeaveItAsItStartedWithTwoStoredChanges) {
    GDPRView& view = Open(GDPRView::kPartnersPage);
    ToogleController& adnova = PartnerSwitch(view, ToogleType::Adnova);
    const std::string id = std::to_string(ConsentIDs::Adnova);
    engine::PointerEventData tap;
    adnova.OnPointerClick(tap);
    EXPECT_EQ(RecordOnDisk()["vendors"]["consents"][id], true);
    // One frame only, so the second click arrives while the first slide is running. State and
    // record change with the click, not when the knob arrives.
    Step();
    adnova.OnPointerClick(tap);
    EXPECT_EQ(RecordOnDisk()["vendors"]["consents"][id], false);
    Advance(0.3);
    EXPECT_FALSE(adnova.isEnabled);
    EXPECT_EQ(adnova.toogleToMove->Rect()->anchoredPosition.x, -ToogleController::kKnobX);
    EXPECT_EQ(adnova.toogleBG->color, adnova.disabledColor);
}

TEST_F(ConsentScreens, TheAnalyticsServiceSwitchSharesItsParentCompanysConsent) {
    GDPRView& view = Open(GDPRView::kPartnersPage);
    engine::PointerEventData tap;
    PartnerSwitch(view, ToogleType::NimbusAnalytics).OnPointerClick(tap);
    EXPECT_TRUE(CMP::GetConsentStatus(CMP::TCData->vendors.consents, ConsentIDs::NimbusCloud));
    const std::string vendors = engine::Store::Main().GetString("IABConsent_ParsedVendorConsents");
    // Counts entries by their commas, on the pattern of the purposes string, where each entry ends
    // with one. One click yields 19 entries, not just the changed one.
    EXPECT_EQ(std::count(vendors.begin(), vendors.end(), ','), 19);
}

TEST_F(ConsentScreens, TappingALinkInAPageFollowsItAndTappingBesideItDoesNothing) {
    GDPRView& view = Open(GDPRView::kPersonalizePage);
    const engine::Text* text = LabelWithLink(PageNode(view, GDPRView::kPersonalizePage), "ourPartners");
    ASSERT_NE(text, nullptr);
    const auto link = LinkPoint(*text, "ourPartners");
    ASSERT_TRUE(link);
    const engine::UiRect rect = engine::UiLayout::WorldRect(text->GetNode());
    // A point 4 units in from the label's left edge and 8 short of its largest y, inside the same
    // label but off the link, so only the link can explain the different result.
    Tap(engine::UiLayout::CanvasToScreen(text->GetNode(), rect.min + engine::Vec2(4.0f, rect.Height() - 8.0f)));
    EXPECT_EQ(view.currentPageIndex, GDPRView::kPersonalizePage);
    Tap(*link);
    EXPECT_EQ(ShownPages(view), std::vector<int>{GDPRView::kPartnersPage});
}

TEST_F(ConsentScreens, WebLinksOpenOnlyTheirOwnPages) {
    using Pelora::CMP::ConsentPartners;
    // The last two rows expect no page at all: one names an unknown partner, the other passes a
    // script address as the id.
    const struct {
        const char* keyword;
        const char* id;
        std::vector<std::string> opened;
    } cases[] = {
        {"Terms", "Terms", {ConsentPartners::kPublisherTermsUrl}},
        {"Privacy Policy", "Privacy Policy", {ConsentPartners::kPublisherPrivacyPolicyUrl}},
        {"Privacy Policy | Adnova", "Privacy Policy | Adnova", {ConsentPartners::ByName("Adnova")->privacyPolicyUrl}},
        {"Privacy Policy | Nobody", "", {}},
        {"Learn more", "javascript:alert(1)", {}},
    };
    GDPRView& view = Open(GDPRView::kWelcomePage);
    for (const auto& c : cases) {
        // The list of opened pages is static, so pages from the row before would otherwise be
        // counted again.
        engine::NullOpenUrlBackend::ClearOpened();
        view.CheckTextLink(c.keyword, c.id);
        EXPECT_EQ(engine::NullOpenUrlBackend::Opened(), c.opened) << c.keyword;
        EXPECT_EQ(view.currentPageIndex, GDPRView::kWelcomePage) << c.keyword;
    }
    // The rows above call CheckTextLink directly; this tap covers the way from a screen point
    // through the label to the same page.
    const engine::Text* welcome = LabelWithLink(PageNode(view, GDPRView::kWelcomePage), "Privacy Policy");
    ASSERT_NE(welcome, nullptr);
    engine::NullOpenUrlBackend::ClearOpened();
    Tap(*LinkPoint(*welcome, "Privacy Policy"));
    EXPECT_EQ(engine::NullOpenUrlBackend::Opened(), std::vector<std::string>{ConsentPartners::kPublisherPrivacyPolicyUrl});
}

TEST_F(ConsentScreens, EveryTextIsLargeEnoughToReadOnASmallPhone) {
    std::vector<engine::Text*> texts;
    // `true` brings in the pages that are not on screen, so one GDPRView covers all of its pages.
    for (engine::Node* screen : {&CMP::OpenGDPRScreen(0)->GetNode(), CMP::OpenSettingsScreen()}) screen->GetComponentsInChildren(texts, true);
    ASSERT_GT(texts.size(), 100u);
    for (const engine::Text* text : texts) {
        EXPECT_GE(text->fontSize, 40.0f) << text->GetNode().Path();
        // A run with a size of its own can be smaller than its label, so it must reach 40 too; 0
        // is let through. On a canvas drawn at half scale, 40 units are 20 pixels.
        for (const auto& run : text->Runs()) EXPECT_TRUE(run.size == 0.0f || run.size >= 40.0f) << text->GetNode().Path();
    }
}

// The page's own buttons, not those in its scrolling list.
std::vector<engine::UiRect> PageButtons(engine::Node& page) {
    std::vector<engine::Button*> buttons;
    page.GetComponentsInChildren(buttons);
    std::vector<engine::UiRect> rects;
    for (const engine::Button* button : buttons) {
        // Climbs from the button until it meets the page or a node named "List". The climb ends
        // because each button was collected under the page, and only those that reach the page are
        // kept.
        const engine::Node* n = &button->GetNode();
        while (n != &page && n->Name() != "List") n = n->Parent();
        if (n == &page) rects.push_back(engine::UiLayout::WorldRect(button->GetNode()));
    }
    return rects;
}

// Held upright or on its side, at the smallest and the largest text: each page's buttons lie wholly
// on the screen, clear of each other and of the page's text, and the text is as large as on a small
// phone held upright.
TEST_F(ConsentScreens, EveryPageFitsThePhoneHeldEitherWayAtEveryTextSize) {
    // Screen size and text scale are static and outlast the test. A destructor puts them back even
    // when an ASSERT leaves the body early.
    struct Restore {
        ~Restore() {
            engine::Screen::SetSize(engine::Screen::kDefaultSize);
            engine::TextScale::Set(engine::TextScale::kDefaultPercent);
        }
    } restore;
    constexpr float kSmallPhoneScale = 0.5f;  // 540x960 on the 1080x1920 canvas
    for (const engine::Vec2 size : {engine::Vec2(540.0f, 960.0f), engine::Vec2(1280.0f, 720.0f)}) {
        for (const int percent : {100, 150}) {
            engine::Screen::SetSize(size);
            engine::TextScale::Set(percent);
            std::vector<engine::Node*> pages;
            std::vector<engine::Node*> screens;
            // Each page is opened in a view of its own, so that all can be laid out together; the
            // loop takes kLearnMorePage as the last index.
            for (int index = 0; index <= GDPRView::kLearnMorePage; ++index) {
                GDPRView& view = Open(index);
                screens.push_back(&view.GetNode());
                pages.push_back(&PageNode(view, index));
            }
            screens.push_back(CMP::OpenSettingsScreen());
            pages.push_back(screens.back()->Find("Settings"));
            Advance(GDPRView::kPageSlideSeconds + 0.05);
            for (engine::Node* page : pages) {
                SCOPED_TRACE(page->Path() + " at " + std::to_string(static_cast<int>(size.x)) + "x" +
                             std::to_string(static_cast<int>(size.y)) + ", text " + std::to_string(percent) + " %");
                const engine::UiRect screen = engine::UiLayout::WorldRect(*page->Parent());
                EXPECT_GE(engine::Canvas::RootOf(*page)->ScaleFactor(), kSmallPhoneScale);
                const engine::Node* list = page->Find("List");
                const engine::Node* intro = page->Find("Intro");
                // Pages with a scrolling list are measured by the list, the others by their intro
                // text, so a page needs one of the two.
                const engine::UiRect text = engine::UiLayout::WorldRect(list ? *list : *intro);
                const std::vector<engine::UiRect> buttons = PageButtons(*page);
                ASSERT_FALSE(buttons.empty());
                for (std::size_t i = 0; i < buttons.size(); ++i) {
                    EXPECT_EQ(buttons[i].Intersect(screen), buttons[i]) << "button " << i << " off the screen";
                    EXPECT_FALSE(buttons[i].Overlaps(text)) << "button " << i << " over the text";
                    for (std::size_t j = i + 1; j < buttons.size(); ++j) EXPECT_FALSE(buttons[i].Overlaps(buttons[j])) << i << " and " << j;
                }
            }
            // Cleared before the next size or text scale, so that old views do not pile up beside
            // the new ones.
            for (engine::Node* node : screens) engine::DestroyImmediate(node);
        }
    }
}

TEST_F(ConsentScreens, TheEmailAddressReachesOnlyItsListenerAndIsNotKept) {
    const std::string address = "someone@example.org";
    engine::Node* screen = CMP::OpenSettingsScreen();
    ASSERT_NE(screen, nullptr);
    Step();
    publisher::PrivacySettingsView& view = *screen->GetComponent<publisher::PrivacySettingsView>();
    std::vector<std::string> heard;
    CMP::OnUserEmailReceivedEventHandler.Add([&heard](const std::string& text) { heard.push_back(text); });

    view.accessToDataButton->Click();
    EXPECT_TRUE(view.accessDataHelpBox->ActiveSelf());
    view.emailInputField->SetText(address);
    view.sendEmailButton->Click();
    Advance(1);

    EXPECT_EQ(heard, std::vector<std::string>{address});
    EXPECT_FALSE(view.accessDataHelpBox->ActiveSelf());
    EXPECT_EQ(view.emailInputField->GetText(), "");
    // Only the first part of the address is searched for, so a line that holds a shortened form is
    // found too.
    for (const auto& line : engine::Log::Recent()) EXPECT_EQ(line.find("someone"), std::string::npos) << line;
    EXPECT_EQ(engine::Store::Main().Dump().size(), 0u);
    EXPECT_EQ(RecordOnDisk().dump().find("someone"), std::string::npos);
}

TEST_F(ConsentScreens, TheSettingsOpenTheConsentScreensOverThemselvesAndSayTheyWereShown) {
    std::vector<std::string> statuses;
    // Added before the screen opens, or the event sent on opening would be missed.
    CMP::AddEventListener([&statuses](std::int32_t version, const Pelora::CMP::TCData& data, bool success) {
        EXPECT_EQ(version, 2);
        EXPECT_TRUE(success);
        statuses.push_back(data.eventStatus.value_or(""));
    });
    engine::Node* settings = CMP::OpenSettingsScreen();
    Step();
    EXPECT_EQ(statuses, std::vector<std::string>{"cmpuishown"});
    settings->GetComponent<publisher::PrivacySettingsView>()->vendorsButton->Click();
    Step();
    const engine::Node* consent = app.Scenes().ActiveScene().Find("GDPRView");
    ASSERT_NE(consent, nullptr);
    // Both screens stay open, so the consent canvas needs the higher sort order to be drawn on
    // top.
    EXPECT_GT(consent->GetComponent<engine::Canvas>()->sortOrder, settings->GetComponent<engine::Canvas>()->sortOrder);
    EXPECT_EQ(consent->GetComponent<GDPRView>()->currentPageIndex, GDPRView::kPartnersPage);
    EXPECT_TRUE(settings->ActiveInHierarchy());
}

}  // namespace
}  // namespace skyroutes::test
