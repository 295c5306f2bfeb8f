// PrivacySettingsViewTemplate: one page of buttons with two help boxes that open over it. The
// texts say plainly that an address typed here is neither sent nor kept.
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

engine::Node& HelpBox(engine::Node& root, std::string name, const char* text) {
    engine::Node& box = screen::Inset(root, std::move(name), 40.0f, 360.0f, 40.0f, 360.0f);
    engine::ScalesWithText::On(box, engine::ScalesWithText::Axes::Neither).SizeAt(1.5f, {-80.0f, -320.0f});  // taller for the text
    kit::AddImage(box, palette::kNight);
    engine::Node& body = screen::Inset(box, "Body", 40.0f, 60.0f, 40.0f, 60.0f);
    kit::AddText(body, text, screen::kBodySize, engine::TextAnchor::UpperLeft, palette::kText).raycastTarget = false;
    box.SetActive(false);
    return box;
}

engine::InputField& EmailField(engine::Node& box) {
    engine::Node& node = kit::UiNode(box, "Email", {0.0f, 20.0f}, {860.0f, 120.0f});
    engine::ScalesWithText::On(node, engine::ScalesWithText::Axes::Neither).PositionAt(1.5f, {0.0f, -150.0f});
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
    root.AddComponent<engine::Canvas>().sortOrder = kCanvasOrder;
    publisher::PrivacySettingsView& view = root.AddComponent<publisher::PrivacySettingsView>();
    engine::Node& page = screen::Page(root, "Settings");
    screen::Title(page, "Privacy settings");
    engine::Text& intro = screen::Paragraph(page, "Intro", PolicyText());
    engine::RectData& introRect = intro.GetNode().EnsureRect();
    introRect.anchorMin = introRect.anchorMax = introRect.pivot = {0.5f, 1.0f};  // grows downward from under the title
    introRect.anchoredPosition = {0.0f, -260.0f};
    intro.raycastTarget = true;
    intro.GetNode().AddComponent<publisher::WEBLinkHandler>().text = intro;

    view.preferencesButton = Button(page, "Preferences", "Ad preferences", 300.0f, 160.0f);
    view.vendorsButton = Button(page, "Vendors", "Our partners", 130.0f, -10.0f);
    view.accessToDataButton = Button(page, "Access", "See my data", -40.0f, -180.0f);
    view.deleteMyDataButton = Button(page, "Delete", "Delete my data", -210.0f, -350.0f);
    view.closeButton = Button(page, "Close", "Close", -720.0f, -720.0f, screen::kAccept);

    engine::Node& access = HelpBox(root, "AccessHelp", kAccessText);
    view.emailInputField = EmailField(access);
    view.sendEmailButton = Button(access, "Send", "Send", -250.0f, -400.0f, screen::kAccept);
    view.accessDataHelpBox = access;

    engine::Node& remove = HelpBox(root, "DeleteHelp", kDeleteText);
    view.removeDataButton = Button(remove, "Done", "Done", -250.0f, -250.0f, screen::kAccept);
    view.deleteDataHelpBox = remove;
}

}  // namespace skyroutes
