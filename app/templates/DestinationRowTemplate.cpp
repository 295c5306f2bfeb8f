// DestinationRowTemplate: units of the 1080x1920 canvas; the whole row is the tap target.
#include "app/templates/DestinationRowTemplate.h"

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/SoundBuilder.h"
#include "game/flights/ItemButton.h"

namespace skyroutes {

using engine::Node;
using engine::TextAnchor;

namespace {
using kit::anchor::kLeft;
using kit::anchor::kRight;
}  // namespace

void DestinationRowTemplate::Build(Node& root) {
    root.EnsureRect().sizeDelta = {kWidth, kHeight};
    // The row is the list's unit of height, so it has to grow with its lines of text or they would
    // spill into the next row.
    engine::ScalesWithText::On(root, engine::ScalesWithText::Axes::Height);
    kit::AddImage(root, palette::kPanel);
    ItemButton& row = root.AddComponent<ItemButton>();
    kit::Bind(root.AddComponent<engine::Button>(), "ItemButton.StartGo", row, &ItemButton::StartGo);

    // The city's picture, set per row from the destination airport.
    row.icon = kit::AddImage(kit::UiNode(root, "Picture", {75.0f, 0.0f}, {130.0f, 130.0f}, kLeft), engine::Color::White(), "");
    // The name and the time move apart as the row grows with the text.
    Node& name = kit::UiNode(root, "Name", {400.0f, 28.0f}, {500.0f, 70.0f}, kLeft);
    row.name = kit::AddText(name, "", 48.0f, TextAnchor::MiddleLeft);
    // At normal size the name's lower edge is at 28 - 35 = -7 and the time's upper edge at -38 +
    // 30 = -8. At 1.5 the boxes are 105 and 90 high, and these positions put the edges at -7.5 and
    // -10; left where they were, the two lines would overlap by about 31 units.
    engine::ScalesWithText::On(name, engine::ScalesWithText::Axes::Height).PositionAt(1.5f, {400.0f, 45.0f});
    Node& timeIcon = kit::AddIcon(root, "TimeIcon", icon::kTime, icon::Role::Row, palette::kMuted, {170.0f, -38.0f}, kLeft).GetNode();
    // The icon takes the same heights as the time beside it, -38 and -55, so the two stay on one
    // line; change them together.
    engine::ScalesWithText::On(timeIcon, engine::ScalesWithText::Axes::Neither).PositionAt(1.5f, {170.0f, -55.0f});
    Node& time = kit::UiNode(root, "Time", {440.0f, -38.0f}, {460.0f, 60.0f}, kLeft);
    row.time = kit::AddNumber(time, "00:00:00", 40.0f, TextAnchor::MiddleLeft, palette::kMuted);
    engine::ScalesWithText::On(time, engine::ScalesWithText::Axes::Height).PositionAt(1.5f, {440.0f, -55.0f});
    Node& reward = kit::UiNode(root, "Reward", {-150.0f, 0.0f}, {260.0f, 100.0f}, kRight);
    kit::GrowsWithText(reward, engine::ScalesWithText::Axes::Height);
    kit::AddImage(reward, palette::kGold);
    kit::AddIcon(reward, "Coin", icon::kPaid, icon::Role::Row, palette::kNight, {36.0f, 0.0f}, kLeft);
    row.reward = kit::AddNumber(kit::UiNode(reward, "Amount", {20.0f, 0.0f}, {200.0f, 90.0f}), "0", 52.0f,
                                TextAnchor::MiddleCenter, palette::kNight);
    // Centred 50 below the middle of the picture, the badge covers its lower edge; it is added
    // after the picture so as to be drawn over it.
    Node& vip = kit::AddVipBadge(root, {75.0f, -50.0f}, kLeft);
    vip.SetActive(false);
    row.vipicon = vip;
    // Called last, when the row's button is already in the tree.
    SoundBuilder::BindButtons(root);
}

}  // namespace skyroutes
