// AdDeveloperMenuBuilder: nodes and wiring only; the layout is in the 1080x1920 canvas units.
#include "publisher/ads/AdDeveloperMenuBuilder.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace publisher {

namespace {

using engine::Vec2;
using Operation = void (AdDeveloperMenu::*)();

// In canvas units. Offsets inside the panel run from its centre, so its top and bottom edges lie
// at 580 and -580.
constexpr Vec2 kPanelSize{760, 1160};
constexpr Vec2 kButtonSize{640, 120};

// A node centred on its parent, `offset` from the centre.
engine::Node& Centred(engine::Node& parent, std::string name, Vec2 offset, Vec2 size) {
    engine::Node& node = parent.CreateChild(std::move(name));
    engine::RectData& rect = node.EnsureRect();
    // With both anchors and the pivot at the centre, the size delta is the node's full size and a
    // positive y offset moves it up.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return node;
}

engine::Text& AddText(engine::Node& node, std::string text, float fontSize) {
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // The label covers its whole button, so it must not take the touches meant for the button.
    label.raycastTarget = false;
    return label;
}

void AddButton(engine::Node& panel, AdDeveloperMenu& menu, const char* name, std::string caption, float y, Operation operation,
               engine::Color color) {
    engine::Node& node = Centred(panel, name, {0, y}, kButtonSize);
    auto& image = node.AddComponent<engine::Image>();
    image.color = color;
    image.sprite = "rounded";
    // The listener holds a weak handle, so a press after the menu component is gone does nothing.
    node.AddComponent<engine::Button>().AddListener(std::string("AdDeveloperMenu.") + name, [ref = engine::Ref(menu), operation] {
        if (AdDeveloperMenu* live = ref.Get()) (live->*operation)();
    });
    AddText(Centred(node, "Label", {0, 0}, kButtonSize), std::move(caption), 44);
}

}  // namespace

AdDeveloperMenu& BuildAdDeveloperMenu(engine::Node& sdk) {
    // The component sits on the SDK object and not on the canvas, so it keeps updating while the
    // canvas is inactive. Otherwise neither the key nor the long press could open a closed menu.
    AdDeveloperMenu& menu = sdk.AddComponent<AdDeveloperMenu>();
    engine::Node& root = sdk.CreateChild(kAdDeveloperMenuName);
    // Switched off before anything is added, so the menu starts closed.
    root.SetActive(false);
    root.EnsureRect();
    root.AddComponent<engine::Canvas>().sortOrder = kAdDeveloperMenuSortOrder;

    engine::Node& panel = Centred(root, "Panel", {0, 0}, kPanelSize);
    auto& background = panel.AddComponent<engine::Image>();
    background.color = engine::Color::Hex(0x1B2230, 0.95f);
    background.sprite = "rounded";
    AddText(Centred(panel, "Title", {0, 500}, {700, 80}), "Ad developer menu", 48);

    const engine::Color blue = engine::Color::Hex(0x2E86DE);
    // The four request buttons step down by 150; at a height of 120 that leaves gaps of 30.
    AddButton(panel, menu, "ShowInterstitial", "Show interstitial", 360, &AdDeveloperMenu::ShowInterstitial, blue);
    AddButton(panel, menu, "ShowRewarded", "Show rewarded video", 210, &AdDeveloperMenu::ShowRewarded, blue);
    AddButton(panel, menu, "ShowBanner", "Show banner", 60, &AdDeveloperMenu::ShowBanner, blue);
    AddButton(panel, menu, "HideBanner", "Hide banner", -90, &AdDeveloperMenu::HideBanner, blue);
    // The status area spans -160 to -380, between the lower edge of the hide button at -150 and
    // the upper edge of the close button at -410.
    menu.status = AddText(Centred(panel, "Status", {0, -270}, {680, 220}), "", 34);
    AddButton(panel, menu, "Close", "Close", -470, &AdDeveloperMenu::Close, engine::Color::Hex(0x57606F));

    // The menu switches the canvas root, not the inner background node that is called `panel`
    // here.
    menu.panel = root;
    return menu;
}

}  // namespace publisher
