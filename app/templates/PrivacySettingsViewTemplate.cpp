// PrivacySettingsViewTemplate: one page of buttons with two help boxes that open over it. The
// texts say plainly that an address typed here is neither sent nor kept. On a landscape screen the
// buttons stand in the right column, Close apart at the bottom, and a help box covers the page.
#include "app/templates/PrivacySettingsViewTemplate.h"

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/templates/ScreenKit.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "publisher/consent/CMP.h"
#include "publisher/consent/ConsentPartners.h"
#include "publisher/consent/PrivacySettingsView.h"
#include "publisher/consent/WEBLinkHandler.h"

namespace skyroutes {

namespace {

constexpr int kCanvasOrder = 10;  // below the consent screens it opens
constexpr engine::Vec2 kButton{860.0f, 140.0f};
constexpr float kLandscapeRowStep = 170.0f;
constexpr float kLandscapeCloseGap = 60.0f;  // more than between the others: Close stands apart
constexpr float kHelpBoxInset = 40.0f;
constexpr float kHelpBoxTop = 360.0f;  // portrait, above and below
constexpr float kTitleFoot = 215.0f;   // portrait, from the top
constexpr float kHelpButtonY = -250.0f;
constexpr engine::Vec2 kEmailAt{0.0f, 20.0f};
// Landscape: the box is as tall as the screen allows, its text the width of it; these leave the
// text room at 150 %.
constexpr float kLandscapeHelpButtonY = -300.0f;
constexpr engine::Vec2 kLandscapeEmailAt{0.0f, -100.0f};
constexpr engine::Vec2 kEmailSize{860.0f, 120.0f};

// Landscape: the middle of a button `row` rows up the right column, Close (row 0) at its foot.
engine::Vec2 LandscapeRow(int row) {
    const float gap = row > 0 ? kLandscapeCloseGap : 0.0f;
    return {screen::kButtonColumnX, screen::kLandscapeMargin + kButton.y * 0.5f + kLandscapeRowStep * static_cast<float>(row) + gap};
}

std::string PolicyText() {
    return "Here you can change what you allowed, and learn how to see or delete the data kept about you. Read our " +
           screen::Link(Pelora::CMP::ConsentPartners::kPublisherPrivacyPolicyUrl, "privacy policy") + ".";
}

constexpr const char* kAccessText =
    "To get a copy of the data kept about you, write to us through the contact on our privacy policy page.\n\n"
    "An address typed below is not sent anywhere and is not kept.";
constexpr const char* kDeleteText =
    "To have the data kept about you deleted, write to us through the contact on our privacy policy page. "
    "Uninstalling the game deletes everything it keeps on this phone.";

// A button at `y`, or at `y150` once the text is at 150 %, where the longer texts above need the room.
engine::Button& Button(engine::Node& parent, std::string name, std::string label, float y, float y150,
                       engine::Color color = screen::kSecondary) {
    engine::Button& button = screen::ActionButton(parent, std::move(name), std::move(label), {0.0f, y}, kButton, color, {0.5f, 0.5f});
    engine::ScalesWithText::On(button.GetNode(), engine::ScalesWithText::Axes::Neither)
        .PositionAt(1.25f, {0.0f, y}).PositionAt(1.5f, {0.0f, y150});
    return button;
}

// A page's button, with its place in the landscape column.
engine::Button& PageButton(engine::Node& page, std::string name, std::string label, float y, float y150, int landscapeRow,
                           engine::Color color = screen::kSecondary) {
    engine::Button& button = Button(page, std::move(name), std::move(label), y, y150, color);
    screen::InLandscape(button.GetNode(), kit::anchor::kBottom, LandscapeRow(landscapeRow), kButton);
    return button;
}

// A help box's button, in landscape in one place at every text size.
engine::Button& HelpButton(engine::Node& box, std::string name, std::string label, float y150) {
    engine::Button& button = Button(box, std::move(name), std::move(label), kHelpButtonY, y150, screen::kAccept);
    screen::InLandscape(button.GetNode(), kit::anchor::kCentre, {0.0f, kLandscapeHelpButtonY}, kButton);
    return button;
}

engine::Node& HelpBox(engine::Node& root, std::string name, const char* text) {
    engine::Node& box = screen::Inset(root, std::move(name), kHelpBoxInset, kHelpBoxTop, kHelpBoxInset, kHelpBoxTop);
    // At the larger text sizes, taller for the text: from under the title to the foot of the screen.
    const engine::Vec2 tall{-2.0f * kHelpBoxInset, -(kTitleFoot + kHelpBoxInset)};
    const engine::Vec2 lowered{0.0f, (kHelpBoxInset - kTitleFoot) * 0.5f};
    engine::ScalesWithText::On(box, engine::ScalesWithText::Axes::Neither)
        .SizeAt(1.25f, tall).SizeAt(1.5f, tall).PositionAt(1.25f, lowered).PositionAt(1.5f, lowered);
    engine::RectData landscape = *box.Rect();
    landscape.sizeDelta = engine::Vec2(-2.0f * kHelpBoxInset);
    landscape.anchoredPosition = engine::Vec2(0.0f);
    engine::TurnsWithScreen::On(box, landscape);
    kit::AddImage(box, palette::kNight);
    engine::Node& body = screen::Inset(box, "Body", 40.0f, 60.0f, 40.0f, 60.0f);
    kit::AddText(body, text, screen::kBodySize, engine::TextAnchor::UpperLeft, palette::kText).raycastTarget = false;
    box.SetActive(false);
    return box;
}

engine::InputField& EmailField(engine::Node& box) {
    engine::Node& node = kit::UiNode(box, "Email", kEmailAt, kEmailSize);
    engine::ScalesWithText::On(node, engine::ScalesWithText::Axes::Neither).PositionAt(1.5f, {0.0f, -150.0f});
    screen::InLandscape(node, kit::anchor::kCentre, kLandscapeEmailAt, kEmailSize);
    kit::AddImage(node, engine::Color::White());
    engine::InputField& field = node.AddComponent<engine::InputField>();
    field.textComponent = kit::AddText(screen::Inset(node, "Text", 24.0f, 0.0f, 24.0f, 0.0f), "", screen::kBodySize,
                                       engine::TextAnchor::MiddleLeft, palette::kNight);
    field.placeholder = kit::AddText(screen::Inset(node, "Placeholder", 24.0f, 0.0f, 24.0f, 0.0f), "E-mail address",
                                     screen::kBodySize, engine::TextAnchor::MiddleLeft, engine::Color::Hex(0x7A869A));
    field.characterLimit = 254;
    return field;
}

}  // namespace

void PrivacySettingsViewTemplate::Register() { engine::Resources::Register(publisher::CMP::kPrivacySettingsViewPath, Build); }

void PrivacySettingsViewTemplate::Build(engine::Node& root) {
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortOrder = kCanvasOrder;
    canvas.referenceTurnsWithScreen = true;
    publisher::PrivacySettingsView& view = root.AddComponent<publisher::PrivacySettingsView>();
    engine::Node& page = screen::Page(root, "Settings");
    screen::Title(page, "Privacy settings");
    engine::Text& intro = screen::Paragraph(page, "Intro", PolicyText());
    engine::RectData& introRect = intro.GetNode().EnsureRect();
    introRect.anchorMin = introRect.anchorMax = introRect.pivot = {0.5f, 1.0f};  // grows downward from under the title
    introRect.anchoredPosition = {0.0f, -260.0f};
    engine::RectData landscapeIntro = introRect;
    landscapeIntro.anchoredPosition = {screen::kTextColumnX, -screen::kLandscapeTextTop};
    engine::TurnsWithScreen::On(intro.GetNode(), landscapeIntro);
    intro.raycastTarget = true;
    intro.GetNode().AddComponent<publisher::WEBLinkHandler>().text = intro;

    view.preferencesButton = PageButton(page, "Preferences", "Ad preferences", 300.0f, 160.0f, 4);
    view.vendorsButton = PageButton(page, "Vendors", "Our partners", 130.0f, -10.0f, 3);
    view.accessToDataButton = PageButton(page, "Access", "See my data", -40.0f, -180.0f, 2);
    view.deleteMyDataButton = PageButton(page, "Delete", "Delete my data", -210.0f, -350.0f, 1);
    view.closeButton = PageButton(page, "Close", "Close", -720.0f, -720.0f, 0, screen::kAccept);

    engine::Node& access = HelpBox(root, "AccessHelp", kAccessText);
    view.emailInputField = EmailField(access);
    view.sendEmailButton = HelpButton(access, "Send", "Send", -400.0f);
    view.accessDataHelpBox = access;

    engine::Node& remove = HelpBox(root, "DeleteHelp", kDeleteText);
    view.removeDataButton = HelpButton(remove, "Done", "Done", kHelpButtonY);
    view.deleteDataHelpBox = remove;
}

}  // namespace skyroutes
