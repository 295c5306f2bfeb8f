// RateUsViewTemplate: a panel like the game's own over a dimmed game: icon, name, five star buttons
// (each an outlined star with the lit star the view shows or hides over it), submit and cancel.
#include "app/templates/RateUsViewTemplate.h"

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/templates/ScreenKit.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchArea.h"
#include "publisher/config/PeloraSDK.h"
#include "publisher/startup/RateUsView.h"

namespace skyroutes {

namespace {
constexpr int kCanvasOrder = 30;
constexpr int kStars = 5;
constexpr float kStarSize = 150.0f;
constexpr float kStarGap = 20.0f;

// The icon font's star as large as the star's node.
engine::Node& AddStarIcon(engine::Node& star, const char* name, icon::Glyph glyph, engine::Color color) {
    engine::Node& node = kit::AddIcon(star, name, glyph, icon::Role::Hud, color).GetNode();
    node.EnsureRect().sizeDelta = {kStarSize, kStarSize};
    return node;
}

void AddStar(engine::Node& row, publisher::RateUsView& view, int n) {
    const float x = (static_cast<float>(n) - 3.0f) * (kStarSize + kStarGap);
    engine::Node& node = kit::UiNode(row, "Star" + std::to_string(n), {x, 0.0f}, {kStarSize, kStarSize});
    node.AddComponent<engine::TouchArea>();  // the whole square takes the star's taps
    engine::Node& outline = AddStarIcon(node, "Outline", icon::kStarOutline, palette::kGold);
    engine::Node& lit = AddStarIcon(node, "Lit", icon::kVip, palette::kGold);
    view.enabledStars.push_back(lit);
    engine::Button& button = node.AddComponent<engine::Button>();
    button.targetGraphic = outline.GetComponent<engine::Icon>();
    button.AddListener("RateUsView.StarButtonPressed", [ref = engine::Ref<publisher::RateUsView>(view), n] {
        if (ref) ref->StarButtonPressed(n);
    });
}
}  // namespace

void RateUsViewTemplate::Register() { engine::Resources::Register(publisher::PeloraSDK::kRateUsViewPath, Build); }

void RateUsViewTemplate::Build(engine::Node& root) {
    root.AddComponent<engine::Canvas>().sortOrder = kCanvasOrder;
    kit::AddImage(kit::Stretch(root, "Dim"), screen::kDim, "");
    publisher::RateUsView& view = root.AddComponent<publisher::RateUsView>();
    view.rateUsScreen = root;

    engine::Node& panel = kit::UiNode(root, "Panel", {0.0f, 0.0f}, {960.0f, 1100.0f});
    kit::AddPanelLook(panel);
    view.appIcon = kit::AddImage(kit::UiNode(panel, "Icon", {0.0f, 360.0f}, {240.0f, 240.0f}), engine::Color::White());
    view.gameNameText = kit::AddText(kit::UiNode(panel, "Name", {0.0f, 170.0f}, {900.0f, 100.0f}), "", 60.0f,
                                     engine::TextAnchor::MiddleCenter, palette::kGold);
    kit::AddText(kit::UiNode(panel, "Ask", {0.0f, 70.0f}, {900.0f, 80.0f}), "Tap a star to rate the game", screen::kBodySize);
    engine::Node& stars = kit::UiNode(panel, "Stars", {0.0f, -80.0f}, {900.0f, kStarSize});
    for (int n = 1; n <= kStars; ++n) AddStar(stars, view, n);

    view.submitButton = screen::ActionButton(panel, "Submit", "Rate us", {0.0f, -260.0f}, {760.0f, 140.0f}, screen::kAccept, {0.5f, 0.5f});
    view.cancelButton = screen::ActionButton(panel, "Cancel", "Not now", {0.0f, -430.0f}, {760.0f, 140.0f}, screen::kSecondary, {0.5f, 0.5f});
}

}  // namespace skyroutes
