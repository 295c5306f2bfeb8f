// RateUsViewTemplate: a panel like the game's own over a dimmed game: icon, name, five star buttons
// (each an outlined star with the lit star the view shows or hides over it), submit and cancel. On
// a landscape screen the icon stands beside the name and the ask, and the two buttons side by side.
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
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortOrder = kCanvasOrder;
    canvas.referenceTurnsWithScreen = true;
    kit::AddImage(kit::Stretch(root, "Dim"), screen::kDim, "");
    publisher::RateUsView& view = root.AddComponent<publisher::RateUsView>();
    view.rateUsScreen = root;

    engine::Node& panel = kit::UiNode(root, "Panel", {0.0f, 0.0f}, {960.0f, 1100.0f});
    kit::InLandscape(panel, {0.0f, 0.0f}, {1500.0f, 800.0f});
    kit::AddPanelLook(panel);
    engine::Node& icon = kit::UiNode(panel, "Icon", {0.0f, 360.0f}, {240.0f, 240.0f});
    kit::InLandscape(icon, {-580.0f, 240.0f}, {200.0f, 200.0f});
    view.appIcon = kit::AddImage(icon, engine::Color::White());
    engine::Node& name = kit::UiNode(panel, "Name", {0.0f, 170.0f}, {900.0f, 100.0f});
    kit::InLandscape(name, {100.0f, 290.0f}, {1100.0f, 100.0f});
    view.gameNameText = kit::AddText(name, "", 60.0f, engine::TextAnchor::MiddleCenter, palette::kGold);
    engine::Node& ask = kit::UiNode(panel, "Ask", {0.0f, 70.0f}, {900.0f, 80.0f});
    kit::InLandscape(ask, {100.0f, 170.0f}, {1100.0f, 130.0f});
    kit::AddText(ask, "Tap a star to rate the game", screen::kBodySize);
    engine::Node& stars = kit::UiNode(panel, "Stars", {0.0f, -80.0f}, {900.0f, kStarSize});
    kit::InLandscape(stars, {0.0f, -30.0f}, {900.0f, kStarSize});
    for (int n = 1; n <= kStars; ++n) AddStar(stars, view, n);

    view.submitButton = screen::ActionButton(panel, "Submit", "Rate us", {0.0f, -260.0f}, {760.0f, 140.0f}, screen::kAccept, {0.5f, 0.5f});
    kit::InLandscape(view.submitButton->GetNode(), {345.0f, -270.0f}, {640.0f, 140.0f});
    view.cancelButton = screen::ActionButton(panel, "Cancel", "Not now", {0.0f, -430.0f}, {760.0f, 140.0f}, screen::kSecondary, {0.5f, 0.5f});
    kit::InLandscape(view.cancelButton->GetNode(), {-345.0f, -270.0f}, {640.0f, 140.0f});
}

}  // namespace skyroutes
