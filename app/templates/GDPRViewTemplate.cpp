// GDPRViewTemplate: the pages in the order of their indices, then the wiring of the screens'
// buttons and switch lists. The texts say in plain words what each choice allows.
#include "app/templates/GDPRViewTemplate.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/templates/ScreenKit.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "publisher/consent/CMP.h"
#include "publisher/consent/ConsentPartners.h"
#include "publisher/consent/GDPRView.h"
#include "publisher/consent/LearnMorePageController.h"
#include "publisher/consent/LinkHandlerForRichText.h"
#include "publisher/consent/PartnersInfoController.h"
#include "publisher/consent/TextExpander.h"

namespace skyroutes {

namespace {

using publisher::ToogleController;
using publisher::ToogleType;
using screen::Link;

constexpr int kCanvasOrder = 20;  // above the privacy settings, which can open these screens
constexpr engine::Vec2 kWideButton{860.0f, 140.0f};
constexpr engine::Vec2 kCloseButton{120.0f, 120.0f};
// These are the buttons' lower edges. With buttons 140 high, the step of 170 leaves 30 between two
// rows.
constexpr float kButtonRow[] = {120.0f, 290.0f, 460.0f};  // from the bottom, lowest first
// ListAbove spells out the same 170, so a change of the rows' distance has to be made there as
// well.
constexpr float kRowStep = kButtonRow[1] - kButtonRow[0];
// Measured from the top right corner to the button's centre: a button 120 wide at -100 keeps 40
// clear of the side, and at -140 keeps 80 clear of the top. Landscape brings it up to 40 from the
// top.
constexpr engine::Vec2 kCloseFromCorner{-100.0f, -140.0f};
constexpr engine::Vec2 kLandscapeCloseFromCorner{-100.0f, -100.0f};
constexpr float kListTop = 260.0f;
constexpr const char* kPublisher = Pelora::CMP::ConsentPartners::kPublisherName;

// --- texts ---------------------------------------------------------------------------------------

std::string WelcomeText() {
    return "Skyroutes is free to play. Ads pay for it.\n\n"
           "With your permission, we and our partners store small files on your phone and use data such as your "
           "advertising ID, your rough location and how you play. We use them to show ads that suit you, to count how "
           "well ads and the game work, and to make the game better.\n\n"
           "You can accept all of this, or choose what you allow.\n\n"
           "Read our " + Link("Terms", "Terms") + " and our " + Link("Privacy Policy", "Privacy Policy") + ".";
}

// This text holds no links, so its page shows it as a plain paragraph; one with links would have
// to go through Say.
constexpr const char* kDataText =
    "\u2022 An advertising ID: a number your phone gives to apps for ads. You can reset it in your phone's settings.\n\n"
    "\u2022 Your rough location, worked out from your internet address: the country or the city, never your exact place.\n\n"
    "\u2022 Your device: its model, its system version and its language.\n\n"
    "\u2022 How you play: when you open the game, how long you play and how far you get.\n\n"
    "We never ask for your name, your contacts or your photos.";

std::string PersonalizeText() {
    // Link takes the link's id first and the words shown second. Rewording the sentence should
    // touch only the second, since the id is what tells one link from another.
    return "Ads that match what you like are more useful to you, and they pay better, which keeps the game free.\n\n"
           "To show them we work with " + Link("ourPartners", "our partners") + ". You can also " +
           Link("customizeOptions", "choose your options one by one") + ".";
}

constexpr const char* kPurposesIntro =
    "Choose what we and our partners may do with your data. Tap the arrow to read more about a purpose, or Learn more "
    "for the details.";
constexpr const char* kPartnersIntro =
    "These companies help us show ads and understand how the game is used. Switch on each partner you allow to "
    "receive your data, or accept them all.";
constexpr const char* kMeasurementIntro =
    "Some counting we do because we have a legitimate interest in it: to know whether ads are seen and whether the "
    "game works well. It uses no profile of you. You can object to each of these here.";
constexpr const char* kLegitimateInterestLabel = "Let Pelora rely on its legitimate interest for this";

// One row serves two pages: AddExpander turns it into an expandable block on the purposes page,
// and the counting purposes are used once more for the switches of the measurement page. A changed
// title therefore shows in both places.
struct PurposeRow {
    // Also gives the node its name, and its place among the enumerators decides whether the
    // measurement page lists the row.
    ToogleType type;
    const char* title;
    const char* learnMoreLink;  // null: none
    // The longer text handed to the expander, apart from the title, for when the block is opened.
    const char* more;
    // Whether the expander is to make a legitimate interest switch within the block.
    bool legitimateInterest;
    // Whether the block also gets the list of partners' names.
    bool partnersInfo;
};

// The order here is the order on the page. The count has to match the rows: with a larger number
// the spare rows would have null titles, and TitleWithLink builds a std::string from the title,
// which must not be null.
const std::array<PurposeRow, 11> kPurposes = {{
    {ToogleType::StoreAndAccessInformation, "Store and read information on your phone", "LM_StoreAccess",
     "Small files and identifiers, such as your advertising ID, are saved on your phone and read again later.", true, true},
    {ToogleType::UseLimitedDataToSelectAds, "Choose ads from basic data", "LM_UseLimitedData",
     "Ads are picked only from basic facts: this game, your rough location and your type of phone.", true, true},
    {ToogleType::CreateProfilesForPersonalizedAds, "Build a profile of your interests for ads", "LM_CreateProfiles",
     "What you do in this game and in other apps can be put together to guess what you like.", false, true},
    {ToogleType::UseProfilesToSelectPersonalizedAds, "Show ads from that profile", "LM_UseProfiles",
     "The ads you see are chosen from the profile of your interests.", false, true},
    {ToogleType::CreateProfilesToPersonalizeContent, "Build a profile to suit the game to you", "LM_CreateProfilesContent",
     "What you do in the game can be used to guess which content you would enjoy.", true, false},
    {ToogleType::UseProfilesToSelectPersonalizedContent, "Suit the game to that profile", "LM_UseProfilesContent",
     "Offers and content in the game are chosen from that profile.", true, false},
    {ToogleType::MeasureAdvertisingPerfomance, "Count how well ads work", "LM_MeasureAdvertising",
     "We count whether ads were shown and whether they were tapped, to pay and be paid fairly.", true, true},
    {ToogleType::MeasureContentPerfomance, "Count how well the game works", "LM_MeasureContent",
     "We count which parts of the game are played and for how long.", true, false},
    {ToogleType::UnderstandAudiencesThroughStatistics, "Understand players through statistics", "LM_UnderstandAudiences",
     "Numbers about many players together tell us who plays the game.", true, false},
    {ToogleType::DevelopAndImproveServices, "Improve the game", "LM_DevelopAndImproveServices",
     "What we learn is used to fix problems and to make the game better.", true, false},
    {ToogleType::UseLimitedDataToSelectContent, "Choose content from basic data", nullptr,
     "Content is picked only from basic facts, such as your language.", false, false},
}};

// A line of information that has no switch. Its link must not be null, unlike a purpose's, because
// the purposes page also uses it as the node's name.
struct InfoRow {
    const char* title;
    const char* learnMoreLink;
};

// A heading and the rows listed under it, in this order, after the purposes. The vector lets
// sections differ in length.
struct InfoSection {
    const char* heading;
    std::vector<InfoRow> rows;
};

const std::array<InfoSection, 3> kInfoSections = {{
    {"Always on, to keep the game safe and working",
     {{"Keep things secure, stop fraud and fix errors", "LM_EnsureSecurity"}, {"Deliver and show ads", "LM_DeliverAds"}}},
    {"Ways data may be joined up",
     {{"Combine data from other sources", "LM_MatchAndCombineData"},
      {"Link your different devices", "LM_LinkDifferentDevices"},
      {"Recognise your device from what it sends", "LM_IdentifyDevices"}}},
    {"Used only if you agree",
     {{"Use your precise location", "LM_UsePreciseGeolocationData"},
      {"Scan your device's features to recognise it", "LM_ActivelyScanDeviceCharacteristicsForIdentification"}}},
}};

// The partner members with a switch, in their fixed order, and what each of them does.
struct PartnerRow {
    // The switch on the partners page is made for this type. BuildPartnersInfo also looks at it to
    // leave out one entry.
    ToogleType type;
    // Used as the switch's label, as the node's name and in the list of names under a purpose, so
    // it has to be unique and fit to be read.
    const char* name;
    const char* what;
    const char* policyOf;  // the company whose privacy policy applies
};

// The table feeds both the partners page and the names that BuildPartnersInfo joins, so a partner
// added here appears in both. The count must grow with it, as spare rows would have null names.
const std::array<PartnerRow, 20> kPartners = {{
    {ToogleType::Adnova, "Adnova", "Ad network: shows ads in the game.", "Adnova"},
    {ToogleType::BrightBid, "BrightBid", "Ad exchange: lets advertisers bid for ad space.", "BrightBid"},
    {ToogleType::CobaltAds, "CobaltAds", "Ad network: shows video ads.", "CobaltAds"},
    {ToogleType::DuneMedia, "DuneMedia", "Ad network: shows banner ads.", "DuneMedia"},
    {ToogleType::EchoReach, "EchoReach", "Ad network for mobile games.", "EchoReach"},
    {ToogleType::FjordExchange, "FjordExchange", "Ad exchange: sells ad space to advertisers.", "FjordExchange"},
    {ToogleType::GlimmerAds, "GlimmerAds", "Ad network: shows playable ads.", "GlimmerAds"},
    {ToogleType::HarborPlay, "HarborPlay", "Ad network: promotes other games.", "HarborPlay"},
    {ToogleType::IrisMobile, "IrisMobile", "Ad network for phones and tablets.", "IrisMobile"},
    {ToogleType::JadeNetworks, "JadeNetworks", "Ad network: shows rewarded videos.", "JadeNetworks"},
    {ToogleType::KiteMetrics, "KiteMetrics", "Measures which ads brought players to the game.", "KiteMetrics"},
    {ToogleType::LumenTrack, "LumenTrack", "Measures which ads brought players to the game.", "LumenTrack"},
    {ToogleType::MapleMonetize, "MapleMonetize", "Ad network: shows ads between levels.", "MapleMonetize"},
    {ToogleType::NimbusCloud, "NimbusCloud", "Cloud services: stores the game's settings.", "NimbusCloud"},
    {ToogleType::NimbusAnalytics, "NimbusAnalytics", "Counts how the game is played; part of NimbusCloud.", "NimbusCloud"},
    {ToogleType::OrbitAudience, "OrbitAudience", "Builds groups of players for advertisers.", "OrbitAudience"},
    {ToogleType::PulseGrid, "PulseGrid", "Ad network: shows ads in many apps.", "PulseGrid"},
    {ToogleType::QuartzAds, "QuartzAds", "Ad network: shows native ads.", "QuartzAds"},
    {ToogleType::RivetBidding, "RivetBidding", "Asks ad networks for their best price.", "RivetBidding"},
    {ToogleType::Mediatrix, "Mediatrix", "Picks which ad network shows each ad.", "Mediatrix"},
}};

// Kept out of kPartners on purpose of its content: a row there would give this company a switch
// and put its name under the purposes.
constexpr const char* kNoConsentPartner =
    "StrataProgress counts how far players get in the game. It does not use your advertising ID, so it needs no "
    "choice from you.";

// Gives the controller one text for each topic a Learn more link can open. The page has a single
// description box, which starts empty, so all the texts have to be in the controller before a
// topic is shown.
void FillLearnMoreTexts(publisher::LearnMorePageController& page) {
    page.storeAccessInformationOnADeviceText =
        "Apps can save small files on your phone and read them again later, and they can read identifiers such as "
        "your advertising ID. This is how we recognise your phone the next time an ad is shown.";
    page.useLimitedDataToSelectAdvertisingText =
        "Ads can be chosen from a few basic facts only: this game, your rough location, your type of phone and the "
        "time of day. No profile of you is used.";
    page.createProfilesForPersonalizedAdvertisingText =
        "What you do in this game, and what partners know from other apps and websites, can be put together into a "
        "profile of what you may like. The profile is used for ads.";
    page.useProfilesToSelectPersonalizedAdvertisingText =
        "The ads you see are picked from the profile of your interests, so that they match what you may like.";
    page.createProfilesToPersonalizeContent =
        "What you do in the game can be put together into a profile, to guess which content or offers you would "
        "enjoy.";
    page.useProfilesToSelectPersonalizedContentText =
        "Content and offers in the game are picked from the profile made for that, so the game suits you better.";
    page.measureAdvertisingPerformanceText =
        "We and our partners count whether an ad was shown, seen and tapped. This tells advertisers what their ads "
        "did and lets everyone be paid fairly.";
    page.measureContentPerformanceText =
        "We count which parts of the game are played, how long and how often, to know what works and what does not.";
    page.understandAudiencesThroughStatisticsText =
        "Data from many players is put together into statistics, for example how many players come from one country. "
        "No one player can be picked out.";
    page.DevelopAndImproveServicesText =
        "What we learn from how the game is used helps us fix problems and build new things. It is not used to "
        "choose ads for you.";
    page.useLimitedDataToSelectContent =
        "Content can be chosen from a few basic facts only, such as your language and your rough location.";
    // This text and the next say that the use cannot be switched off. That agrees with the first
    // section of kInfoSections, whose rows carry no switch; the texts and that section have to
    // change together.
    page.ensureSecurityText =
        "Data may be used to keep the game and the ads safe: to spot fraud, to stop attacks and to find and fix "
        "errors. This cannot be switched off, because the game could not run safely without it.";
    page.deliverAndPresentAdvertising =
        "To show an ad at all, your phone has to ask for it and the ad has to be sent to it. This needs your "
        "internet address and the type of your phone, and cannot be switched off.";
    page.matchAndCombineOfflineDataSources =
        "Partners may join data they got elsewhere, such as from shops or surveys, with the data from this game.";
    page.linkDifferentDevices =
        "Partners may work out that your phone, your tablet and your computer belong to the same person.";
    page.identifyDevicesBasedOnInformationTransmittedAutomatically =
        "Your phone sends some facts with every request, such as its internet address and browser type. These can "
        "be used to recognise it again.";
    page.usePreciseGeolocationData =
        "With your agreement, partners could use your exact location, to within a few metres. Skyroutes itself "
        "never asks your phone for it.";
    page.activelyScanDeviceCharacteristicsForIdentification =
        "With your agreement, partners could read features of your phone, such as its fonts or screen, to tell it "
        "apart from others.";
}

// --- building blocks -----------------------------------------------------------------------------

// A paragraph whose links the consent screens follow.
engine::Text& Say(engine::Node& parent, std::string name, std::string text, float fontSize = screen::kBodySize,
                  float width = screen::kListWidth) {
    // Name and text are moved into the paragraph, so the test for links below reads the label's
    // own text and not the emptied parameter.
    engine::Text& label = screen::Paragraph(parent, std::move(name), std::move(text), fontSize, width);
    // The mark is searched for without its closing bracket, because the link's id follows within
    // the tag. A text without links is left as Paragraph made it, with no handler.
    if (label.GetText().find("<link") == std::string::npos) return label;
    // The handler can only learn of a tap if the text takes touches. The handler also needs to
    // know which text box it reads the link from, hence the reference to the label.
    label.raycastTarget = true;
    label.GetNode().AddComponent<publisher::LinkHandlerForRichText>()._tpmTextBox = label;
    return label;
}

engine::Button& BottomButton(engine::Node& page, std::string name, std::string label, int row, engine::Color color) {
    // The position is the button's centre, so half its height is added to the row's lower edge:
    // row 1 gives 290 + 70 = 360. The row indexes kButtonRow unchecked and has to be 0, 1 or 2,
    // with 0 the lowest.
    engine::Button& button = screen::ActionButton(page, std::move(name), std::move(label),
                                                  {0.0f, kButtonRow[row] + kWideButton.y * 0.5f}, kWideButton, color);
    // In landscape the buttons stand in a column of their own, counted up from the screen's margin
    // with the same step: row 2 has its centre at the margin + 340 + 70.
    const float landscapeY = screen::kLandscapeMargin + kRowStep * static_cast<float>(row) + kWideButton.y * 0.5f;
    screen::InLandscape(button.GetNode(), kit::anchor::kBottom, {screen::kButtonColumnX, landscapeY}, kWideButton);
    return button;
}

engine::Button& CloseButton(engine::Node& page) {
    engine::Button& button =
        screen::ActionButton(page, "Close", "X", kCloseFromCorner, kCloseButton, screen::kSecondary, kit::anchor::kTopRight);
    // Only the place differs between the orientations; the size is passed again because
    // InLandscape takes a whole placement.
    screen::InLandscape(button.GetNode(), kit::anchor::kTopRight, kLandscapeCloseFromCorner, kCloseButton);
    return button;
}

// The list's bottom edge sits above `buttons` rows of buttons.
engine::Node& ListAbove(engine::Node& page, int buttons) {
    // For three rows the edge is at 120 + 510 + 10 = 640, which is 40 above the top button's upper
    // edge at 460 + 140 = 600. The number passed must be that of the page's bottom buttons, or the
    // list would run behind them or leave a hole.
    return screen::ScrollList(page, kListTop, kButtonRow[0] + 170.0f * static_cast<float>(buttons) + 10.0f);
}

void Heading(engine::Node& list, std::string text) {
    // The bold comes from markup round the text, so the heading itself is read as rich text too.
    // The colour is set on the label that Paragraph returns.
    screen::Paragraph(list, "Heading", "<b>" + text + "</b>", screen::kBodySize).color = palette::kGold;
}

// A button that moves between two pages the screens' own wiring does not cover.
void BindPageChange(engine::Button& button, publisher::GDPRView& view, int from, int to, bool isLeft) {
    // The listener holds a Ref and tests it at each press, so a press after the view is gone does
    // nothing. The page numbers are copied in. The callers pass true for isLeft when going deeper
    // into the pages and false for the way back to the welcome page.
    button.AddListener("GDPRView.EnablePage", [ref = engine::Ref<publisher::GDPRView>(view), from, to, isLeft] {
        if (ref) ref->EnablePage(from, to, isLeft);
    });
}

std::string TitleWithLink(const char* title, const char* learnMoreLink) {
    std::string text = title;
    // A null link leaves the bare title, as for the last row of kPurposes. With a link, two spaces
    // set it apart from the title within the same paragraph.
    if (learnMoreLink) text += "  " + Link(learnMoreLink, "Learn more");
    return text;
}

// Builds one purpose as a block with a header, made of title and arrow button, and a TextExpander
// that has the prefabs for what opens below. The block stacks its children, so the parts need no
// positions of their own.
void AddExpander(engine::Node& list, const PurposeRow& purpose) {
    engine::Node& block = kit::UiNode(list, ToogleTypeName(purpose.type), {0.0f, 0.0f}, {screen::kListWidth, 100.0f});
    engine::VerticalLayoutGroup& layout = block.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 16.0f;
    // The block's height follows its children, so it grows when the description opens and the rows
    // below make way.
    layout.fitHeight = true;

    engine::Node& header = kit::UiNode(block, "Header", {0.0f, 0.0f}, {screen::kListWidth, 100.0f});
    // The title gives up 150 of the width to the arrow: a button 100 wide with its centre 60 from
    // the right edge covers the last 10 to 110 units, which leaves 40 between the two.
    engine::Text& title = Say(header, "Description", TitleWithLink(purpose.title, purpose.learnMoreLink), screen::kBodySize,
                              screen::kListWidth - 150.0f);
    engine::RectData& titleRect = title.GetNode().EnsureRect();
    // Anchored to the middle of the header's left side, and moved right by half its width because
    // the position is that of its centre; the title's left edge then lies on the header's.
    titleRect.anchorMin = titleRect.anchorMax = {0.0f, 0.5f};
    titleRect.anchoredPosition = {titleRect.sizeDelta.x * 0.5f, 0.0f};
    // The header takes its height from the title, so a title that wraps onto more lines pushes the
    // description down instead of covering it.
    screen::FitTextHeight(header, title, 5.0f, 110.0f);
    engine::Button& expand = screen::ActionButton(header, "Expand", ">", {-60.0f, 0.0f}, {100.0f, 100.0f}, screen::kSecondary, {1.0f, 0.5f});

    publisher::TextExpander& expander = block.AddComponent<publisher::TextExpander>();
    expander.legitimateToogleType = purpose.type;
    expander.isDescriptionFromNewLine = false;
    expander.isNeedToCreateLegitimateToogle = purpose.legitimateInterest;
    // The prefab is set for every purpose; the flag above says whether a switch is wanted. Loading
    // by path works because Register has filed the builders before any page is built.
    expander.toogleControllerPrefab = engine::Resources::Load(GDPRViewTemplate::kLegitimateInterestSwitchPath);
    expander.expandedText = purpose.more;
    // The expander works on the title and the button made above, so it gets references to them and
    // they must be in the tree first.
    expander.descriptionText = title;
    expander.expandButton = expand;
    // Left unset for purposes without a partner list, such as improving the game.
    if (purpose.partnersInfo) expander.partnersInfo = engine::Resources::Load(GDPRViewTemplate::kPartnersInfoPath);
    expander.expandedTextPrefab = engine::Resources::Load(GDPRViewTemplate::kExpandedTextPath);
}

// --- pages ---------------------------------------------------------------------------------------

engine::Node& BuildWelcomePage(engine::Node& root, publisher::GDPRView& view) {
    engine::Node& page = screen::Page(root, "Welcome");
    engine::Icon& privacy = kit::AddIcon(page, "PrivacyIcon", icon::kPrivacy, icon::Role::Hud, palette::kGold, {0.0f, -52.0f},
                                         kit::anchor::kTop);
    // The icon's size was chosen by its role in AddIcon, so it is read back from the node;
    // landscape only moves it over the text column.
    screen::InLandscape(privacy.GetNode(), kit::anchor::kTop, {screen::kTextColumnX, -36.0f}, privacy.GetNode().Rect()->sizeDelta);
    screen::Title(page, "Your privacy");
    Say(ListAbove(page, 3), "Text", WelcomeText());
    // Row 2 is the topmost of the three. This button goes to the view, which has a member for it,
    // while the two below are bound here because they only change the page.
    view.acceptWelcomePageButton = BottomButton(page, "Accept", "Accept all", 2, screen::kAccept);
    BindPageChange(BottomButton(page, "Choose", "Let me choose", 1, screen::kSecondary), view,
                   publisher::GDPRView::kWelcomePage, publisher::GDPRView::kPersonalizePage, true);
    BindPageChange(BottomButton(page, "Data", "What data do you use?", 0, screen::kSecondary), view,
                   publisher::GDPRView::kWelcomePage, publisher::GDPRView::kAboutDataPage, true);
    return page;
}

engine::Node& BuildDataPage(engine::Node& root, publisher::GDPRView& view) {
    engine::Node& page = screen::Page(root, "Data");
    screen::Title(page, "The data we use");
    screen::Paragraph(ListAbove(page, 1), "Text", kDataText);
    // The view has a member for this button, so no page change is bound here.
    view.backButton = BottomButton(page, "Back", "Back", 0, screen::kSecondary);
    return page;
}

engine::Node& BuildPersonalizePage(engine::Node& root, publisher::GDPRView& view) {
    engine::Node& page = screen::Page(root, "Personalize");
    screen::Title(page, "Ads that suit you");
    // The page has no buttons for the partners or for single options. Its text holds links for
    // both, so it has to go through Say, which makes them answer to taps.
    Say(ListAbove(page, 2), "Text", PersonalizeText());
    view.acceptPersonalizeYourExperiencePageButton = BottomButton(page, "Accept", "Accept all", 1, screen::kAccept);
    // The way back names the same two pages as the welcome page's Choose button, in reverse and
    // with isLeft false.
    BindPageChange(BottomButton(page, "Back", "Back", 0, screen::kSecondary), view, publisher::GDPRView::kPersonalizePage,
                   publisher::GDPRView::kWelcomePage, false);
    return page;
}

engine::Node& BuildPurposesPage(engine::Node& root, publisher::GDPRView& view) {
    engine::Node& page = screen::Page(root, "Purposes");
    screen::Title(page, "Ad preferences");
    view.closeAdvertisingPreferencesButton = CloseButton(page);
    engine::Node& list = ListAbove(page, 3);
    screen::Paragraph(list, "Intro", kPurposesIntro);
    // The switch for all purposes is the first entry of purposesToogles. The expandable blocks
    // below add nothing to that list here; the measurement page, built later, appends its own
    // switches to it.
    view.purposesToogles.push_back(screen::SwitchRow(list, "AllPurposes", "<b>Allow all purposes</b>", ToogleType::EnableAllPurposes));
    Heading(list, "Purposes");
    for (const PurposeRow& purpose : kPurposes) AddExpander(list, purpose);
    // This button sits in the scrolling list among the rows and not at the bottom, so it is not
    // counted in the three rows given to ListAbove.
    BindPageChange(screen::ActionButton(list, "Measurement", "How we count ads", {0.0f, 0.0f}, kWideButton, screen::kSecondary),
                   view, publisher::GDPRView::kPurposesPage, publisher::GDPRView::kMeasurementPage, true);
    for (const InfoSection& section : kInfoSections) {
        Heading(list, section.heading);
        // The link's id doubles as the node's name, which keeps the rows' names distinct.
        for (const InfoRow& row : section.rows) Say(list, row.learnMoreLink, TitleWithLink(row.title, row.learnMoreLink));
    }
    view.acceptPurposesPageButton = BottomButton(page, "Accept", "Accept all", 2, screen::kAccept);
    view.confirmChoisesPurposesPageButton = BottomButton(page, "Confirm", "Confirm my choices", 1, screen::kSecondary);
    view.openPartnersButton = BottomButton(page, "Partners", "Our partners", 0, screen::kSecondary);
    return page;
}

engine::Node& BuildPartnersPage(engine::Node& root, publisher::GDPRView& view) {
    engine::Node& page = screen::Page(root, "Partners");
    screen::Title(page, "Our partners");
    view.closePartnersButton = CloseButton(page);
    engine::Node& list = ListAbove(page, 2);
    screen::Paragraph(list, "Intro", kPartnersIntro);
    // Goes in ahead of the single partners, so partnersToogles holds this switch first and then
    // one per row of kPartners, in the table's order: 21 in all.
    view.partnersToogles.push_back(screen::SwitchRow(list, "AllPartners", "<b>Allow all partners</b>", ToogleType::EnableAllPartners));
    for (const PartnerRow& partner : kPartners) {
        view.partnersToogles.push_back(screen::SwitchRow(list, partner.name, std::string("<b>") + partner.name + "</b>", partner.type));
        // The same string is the link's id and the words shown, so the company can be told from
        // the id. NimbusAnalytics gets "Privacy Policy | NimbusCloud", since policyOf and not the
        // partner's name is used.
        const std::string policy = std::string("Privacy Policy | ") + partner.policyOf;
        Say(list, std::string(partner.name) + "About", std::string(partner.what) + "\n" + Link(policy, policy), 40.0f);
    }
    // A plain paragraph after the partners, with no switch and no link.
    screen::Paragraph(list, "StrataProgress", kNoConsentPartner, 40.0f);
    view.acceptPartnersPageButton = BottomButton(page, "Accept", "Accept all", 1, screen::kAccept);
    view.confirmChoisesPartnersPageButton = BottomButton(page, "Confirm", "Confirm my choices", 0, screen::kSecondary);
    return page;
}

engine::Node& BuildMeasurementPage(engine::Node& root, publisher::GDPRView& view) {
    engine::Node& page = screen::Page(root, "Measurement");
    screen::Title(page, "How we count");
    engine::Node& list = ListAbove(page, 1);
    screen::Paragraph(list, "Intro", kMeasurementIntro);
    for (const PurposeRow& purpose : kPurposes) {
        // Picks the counting purposes by their place among the enumerators, both ends included. It
        // relies on the enum's order: a type moved between these two would gain a switch here if
        // kPurposes has a row for it.
        if (purpose.type < ToogleType::MeasureAdvertisingPerfomance || purpose.type > ToogleType::DevelopAndImproveServices) continue;
        // These switches join the list that the purposes page began, after the one for all
        // purposes, so the view reaches the switches of both pages through one member. They are
        // made with the publisher's name, as the other legitimate interest switches are.
        view.purposesToogles.push_back(screen::SwitchRow(list, ToogleTypeName(purpose.type), purpose.title, purpose.type, kPublisher, true));
    }
    view.advertisingAndContentMeasurementSeeMoreBackButton = BottomButton(page, "Back", "Back", 0, screen::kSecondary);
    return page;
}

// One page serves every topic: the controller holds all the texts, and the description and the
// switch are filled in for the topic that was opened.
engine::Node& BuildLearnMorePage(engine::Node& root, publisher::GDPRView& view) {
    engine::Node& page = screen::Page(root, "LearnMore");
    screen::Title(page, "Learn more");
    publisher::LearnMorePageController& learnMore = page.AddComponent<publisher::LearnMorePageController>();
    FillLearnMoreTexts(learnMore);
    engine::Node& list = ListAbove(page, 1);
    // Empty at first, since no topic has been chosen when the page is built.
    engine::Text& description = screen::Paragraph(list, "Description", "");
    // The fitter is the one Paragraph puts on its text, and it is used without a test, so this
    // line depends on Paragraph adding it.
    description.GetNode().GetComponent<engine::TextHeightFitter>()->minHeight = 620.0f;  // the longest description fits at 100 %
    learnMore.descriptionText = description;
    // The topic is not known yet, so the switch starts with the neutral type Dedault.
    learnMore.toogleController = screen::SwitchRow(list, "LegitimateInterest", kLegitimateInterestLabel, ToogleType::Dedault, kPublisher, true);
    learnMore.backButton = BottomButton(page, "Back", "Back", 0, screen::kSecondary);
    // The two refer to each other: the controller gets the view, and the view gets the controller
    // so that it can reach the page.
    learnMore.GDPRView = view;
    view.learnMorePage = learnMore;
    return page;
}

// --- the parts the expandable descriptions add ----------------------------------------------------

void BuildLegitimateInterestSwitch(engine::Node& root) {
    root.EnsureRect().sizeDelta = {screen::kListWidth, 110.0f};
    // Made with Dedault because the prefab is shared by the purposes; the expander carries the
    // real type in legitimateToogleType.
    screen::SwitchRow(root, "Row", kLegitimateInterestLabel, ToogleType::Dedault, kPublisher, true);
    // SwitchRow returns the switch and not its row, so the row is fetched as the root's first
    // child. Nothing may be added to the root before it, and the label must keep the name "Label".
    engine::Node& row = *root.Child(0);
    // The root's height is tied to the label, because the block that stacks this part goes by the
    // root and not by the row inside it. The row's own height is passed along as the base.
    screen::FitTextHeight(root, *row.Find("Label")->GetComponent<engine::Text>(), 10.0f, row.Rect()->sizeDelta.y);
}

void BuildExpandedText(engine::Node& root) {
    root.EnsureRect().sizeDelta = {screen::kListWidth, 60.0f};
    // The text starts empty and fills the root, whose width is fixed and whose height then follows
    // the words put in.
    engine::Text& text = kit::AddText(kit::Stretch(root, "Text"), "", 40.0f, engine::TextAnchor::UpperLeft, palette::kText);
    text.raycastTarget = false;
    screen::FitTextHeight(root, text);
}

void BuildPartnersInfo(engine::Node& root) {
    root.AddComponent<publisher::PartnersInfoController>();
    std::string names;
    // Joins the names with commas, putting one before each name but the first. NimbusAnalytics is
    // passed over because its entry calls it part of NimbusCloud, which is already named, so 20
    // rows give 19 names.
    for (const PartnerRow& partner : kPartners)
        if (partner.type != ToogleType::NimbusAnalytics) names += (names.empty() ? "" : ", ") + std::string(partner.name);
    engine::Text& text = screen::Paragraph(root, "Text", "Partners who may do this: " + names + ".", 40.0f);
    // The root takes the size of the finished paragraph, so that it has the right width from the
    // start, and from then on follows the text's height.
    root.EnsureRect().sizeDelta = text.GetNode().Rect()->sizeDelta;
    screen::FitTextHeight(root, text);
    text.color = palette::kGold;
}

}  // namespace

// Has to run before the screens are built: while Build runs, AddExpander loads the first three
// paths for its blocks. The last path belongs to CMP, under which the whole view is filed.
void GDPRViewTemplate::Register() {
    engine::Resources::Register(kLegitimateInterestSwitchPath, BuildLegitimateInterestSwitch);
    engine::Resources::Register(kExpandedTextPath, BuildExpandedText);
    engine::Resources::Register(kPartnersInfoPath, BuildPartnersInfo);
    engine::Resources::Register(publisher::CMP::kGDPRViewPath, Build);
}

void GDPRViewTemplate::Build(engine::Node& root) {
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortOrder = kCanvasOrder;
    // Works together with the InLandscape placements of the pages, which are laid out for a screen
    // turned on its side.
    canvas.referenceTurnsWithScreen = true;
    // Added before the pages so that it is drawn behind them.
    kit::AddImage(kit::Stretch(root, "Dim"), screen::kDim, "");
    // The view must exist before the pages, because each builder stores its buttons and switches
    // in it.
    publisher::GDPRView& view = root.AddComponent<publisher::GDPRView>();
    // A page's place in this list is its index in view.pages, and EnablePage is called with such
    // indices, so the order has to agree with the constants in GDPRView. The builders share one
    // signature, which the list needs to have a single type.
    for (auto build : {BuildWelcomePage, BuildDataPage, BuildPersonalizePage, BuildPurposesPage, BuildPartnersPage,
                       BuildMeasurementPage, BuildLearnMorePage}) {
        engine::Node& page = build(root, view);
        // The list of pages is empty only for the first one, so the welcome page starts shown and
        // the rest hidden. The test has to come before the push_back; after it, every page would
        // be hidden.
        page.SetActive(view.pages.empty());
        view.pages.push_back(page);
    }
}

}  // namespace skyroutes
