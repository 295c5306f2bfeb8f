// PlaneCardTemplate: units of the 1080x1920 canvas; text of 40 units or more, so a 540x960 phone
// shows it at 20 pixels.
#include "app/templates/PlaneCardTemplate.h"

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/SoundBuilder.h"
#include "engine/ui/Slider.h"
#include "game/flights/ItemPlane.h"

namespace skyroutes {

using engine::Node;
using engine::TextAnchor;
using engine::Vec2;

namespace {

using kit::anchor::kLeft;
using kit::anchor::kRight;
constexpr float kActionWidth = 230.0f;
constexpr auto kFixed = engine::ScalesWithText::Axes::Neither;  // laid out anew at 150 %

engine::Button& AddAction(Node& view, const char* name, const char* label, engine::Color color) {
    Node& node = kit::UiNode(view, name, {-kActionWidth / 2.0f - 20.0f, 0.0f}, {kActionWidth, 110.0f}, kRight);
    kit::AddImage(node, color);
    kit::AddLabel(node, label, 44.0f, palette::kNight);  // the button size, clear of the edges of the longest word
    kit::GrowsWithText(node);
    return node.AddComponent<engine::Button>();
}

// The part of the card right of the picture.
Node& AddView(Node& root, const char* name) {
    Node& view = kit::Stretch(root, name);
    view.EnsureRect().anchoredPosition = {80.0f, 0.0f};
    view.EnsureRect().sizeDelta = {-160.0f, 0.0f};
    return view;
}

void BuildStarting(Node& root, ItemPlane& card) {
    Node& view = AddView(root, "Starting");
    engine::Button& fly = AddAction(view, "Fly", "FLY", palette::kGold);
    kit::AddLeadingIcon(fly.GetNode(), icon::kTakeoff, palette::kNight);
    kit::Bind(fly, "ItemPlane.StartLocations", card, &ItemPlane::StartLocations);
    // Gives way to the growing button; a long name shrinks a little, then takes two lines.
    Node& city = kit::UiNode(view, "City", {300.0f, 0.0f}, {560.0f, 100.0f}, kLeft);
    kit::AddText(city, "", 48.0f, TextAnchor::MiddleLeft).minFontSize = kit::kSmallestText;
    kit::GrowsWithText(city, kFixed).SizeAt(1.5f, {435.0f, 150.0f});
    card.Starting = view;
}

// In the air: a departing plane's sign before the bar, so the state is told by more than the bar's colour.
void BuildProgress(Node& root, ItemPlane& card) {
    Node& view = AddView(root, "Progress");
    kit::AddIcon(view, "InFlight", icon::kTakeoff, icon::Role::Row, palette::kAirline, {50.0f, 0.0f}, kLeft);
    Node& barNode = kit::UiNode(view, "Bar", {335.0f, 0.0f}, {470.0f, 40.0f}, kLeft);
    kit::GrowsWithText(barNode, kFixed).SizeAt(1.5f, {320.0f, 40.0f});  // room for the longer time
    kit::AddImage(barNode, palette::kNight);
    Node& fill = kit::Stretch(barNode, "Fill", 5.0f);
    kit::AddImage(fill, palette::kAirline).raycastTarget = false;
    engine::Slider& bar = barNode.AddComponent<engine::Slider>();
    bar.fillRect = fill;
    bar.interactable = false;  // it shows the flight, the player does not set it
    card.bar = bar;
    Node& timeIcon =
        kit::AddIcon(view, "TimeIcon", icon::kTime, icon::Role::Row, palette::kGold, {-kActionWidth - 30.0f, 0.0f}, kRight).GetNode();
    engine::ScalesWithText::On(timeIcon, kFixed).PositionAt(1.5f, {-kActionWidth * 1.5f - 50.0f, 0.0f});
    Node& time = kit::UiNode(view, "Time", {-kActionWidth / 2.0f - 20.0f, 0.0f}, {kActionWidth, 100.0f}, kRight);
    card.timetext = kit::AddNumber(time, "00:00:00", 44.0f, TextAnchor::MiddleCenter, palette::kGold);
    kit::GrowsWithText(time);
    card.Progress = view;
    view.SetActive(false);
}

void BuildMoney(Node& root, ItemPlane& card) {
    Node& view = AddView(root, "Money");
    kit::UiNode(view, "CoinStart", {300.0f, 0.0f}, {10.0f, 10.0f}, kLeft);
    kit::AddIcon(view, "Coin", icon::kPaid, icon::Role::Hud, palette::kGold, {60.0f, 0.0f}, kLeft);
    Node& earnings = kit::UiNode(view, "Earnings", {330.0f, 0.0f}, {420.0f, 100.0f}, kLeft);
    card.moneytext = kit::AddNumber(earnings, "0", 56.0f, TextAnchor::MiddleLeft, palette::kGold);
    kit::GrowsWithText(earnings, kFixed).SizeAt(1.5f, {345.0f, 150.0f});
    kit::Bind(AddAction(view, "Collect", "COLLECT", palette::kGold), "ItemPlane.CollectMoney", card, &ItemPlane::CollectMoney);
    card.Money = view;
    view.SetActive(false);
}

}  // namespace

void PlaneCardTemplate::Build(Node& root) {
    engine::RectData& rect = root.EnsureRect();
    rect.sizeDelta = {kWidth, kHeight};
    engine::ScalesWithText::On(root, engine::ScalesWithText::Axes::Height);
    kit::AddImage(root, palette::kPanel);
    ItemPlane& card = root.AddComponent<ItemPlane>();
    Node& picture = kit::UiNode(root, "Picture", {80.0f, 0.0f}, {140.0f, 140.0f}, kLeft);
    card.planesImg = kit::AddImage(picture, engine::Color::White(), "");  // the plane's picture, set by the plane
    Node& vip = kit::AddVipBadge(picture, {0.0f, -44.0f});
    vip.SetActive(false);
    card.vipicon = vip;
    BuildStarting(root, card);
    BuildProgress(root, card);
    BuildMoney(root, card);
    SoundBuilder::BindButtons(root);
}

}  // namespace skyroutes
