// DestinationRowTemplate: units of the 1080x1920 canvas; the whole row is the tap target.
#include "app/templates/DestinationRowTemplate.h"

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/SoundBuilder.h"
#include "game/flights/ItemButton.h"

namespace skyroutes {

using engine::Node;
using engine::TextAnchor;

namespace {
constexpr engine::Vec2 kLeft{0.0f, 0.5f};
constexpr engine::Vec2 kRight{1.0f, 0.5f};
}  // namespace

void DestinationRowTemplate::Build(Node& root) {
    root.EnsureRect().sizeDelta = {kWidth, kHeight};
    kit::AddImage(root, palette::kPanel);
    ItemButton& row = root.AddComponent<ItemButton>();
    kit::Bind(root.AddComponent<engine::Button>(), "ItemButton.StartGo", row, &ItemButton::StartGo);

    row.icon = kit::AddImage(kit::UiNode(root, "Picture", {75.0f, 0.0f}, {110.0f, 110.0f}, kLeft), palette::kAirline, "circle");
    row.name = kit::AddText(kit::UiNode(root, "Name", {400.0f, 28.0f}, {500.0f, 70.0f}, kLeft), "", 48.0f, TextAnchor::MiddleLeft);
    row.time = kit::AddNumber(kit::UiNode(root, "Time", {400.0f, -38.0f}, {500.0f, 60.0f}, kLeft), "00:00:00", 40.0f,
                              TextAnchor::MiddleLeft, palette::kMuted);
    Node& reward = kit::UiNode(root, "Reward", {-150.0f, 0.0f}, {260.0f, 100.0f}, kRight);
    kit::AddImage(reward, palette::kGold);
    row.reward = kit::AddNumber(kit::Stretch(reward, "Amount", 10.0f), "0", 52.0f, TextAnchor::MiddleCenter, palette::kNight);
    Node& vip = kit::UiNode(root, "Vip", {0.0f, -45.0f}, {110.0f, 50.0f}, kLeft);
    vip.EnsureRect().anchoredPosition = {75.0f, -45.0f};
    kit::AddImage(vip, palette::kGold);
    kit::AddLabel(vip, "VIP", 40.0f, palette::kNight);
    vip.SetActive(false);
    row.vipicon = vip;
    SoundBuilder::BindButtons(root);
}

}  // namespace skyroutes
