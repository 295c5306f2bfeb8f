// WelcomeRowTemplate: units of the 1080x1920 canvas; text of 40 units or more.
#include "app/templates/WelcomeRowTemplate.h"

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "game/economy/WelcomeRow.h"

namespace skyroutes {

using engine::Node;
using engine::TextAnchor;

namespace {
using kit::anchor::kLeft;
using kit::anchor::kRight;
}  // namespace

// Builds the fixed layout and hands StatisticsRow's counterpart, WelcomeRow, the parts that change
// from plane to plane. Placeholders stay until those fields are filled.
void WelcomeRowTemplate::Build(Node& root) {
    root.EnsureRect().sizeDelta = {kWidth, kHeight};
    kit::AddImage(root, palette::kPanel);
    WelcomeRow& row = root.AddComponent<WelcomeRow>();
    row.picture = kit::AddImage(kit::UiNode(root, "Picture", {80.0f, 0.0f}, {124.0f, 124.0f}, kLeft), engine::Color::White(), "");
    row.place = kit::AddText(kit::UiNode(root, "Place", {410.0f, 30.0f}, {500.0f, 64.0f}, kLeft), "", 48.0f, TextAnchor::MiddleLeft);
    // Both icons sit at the same spot, so showing them together would draw one over the other. The
    // row keeps their nodes, which lets each be switched separately.
    row.landedIcon = kit::AddIcon(root, "Landed", icon::kLanding, icon::Role::Row, palette::kGold, {185.0f, -34.0f}, kLeft).GetNode();
    row.flyingIcon = kit::AddIcon(root, "Flying", icon::kTakeoff, icon::Role::Row, palette::kAirline, {185.0f, -34.0f}, kLeft).GetNode();
    // "Lands in 23 h 59 min" shrinks to fit beside the earnings rather than wrapping.
    row.detail = kit::AddNumber(kit::UiNode(root, "Detail", {430.0f, -34.0f}, {430.0f, 56.0f}, kLeft), "", 40.0f,
                                TextAnchor::MiddleLeft, palette::kMuted);
    // The box reaches from 15 to 245 units off the right edge, so it starts at 896 - 245 = 651.
    // The detail line, centred at 430 and 430 wide, ends at 645, just before it.
    Node& earnings = kit::UiNode(root, "Earnings", {-130.0f, 0.0f}, {230.0f, 96.0f}, kRight);
    kit::AddImage(earnings, palette::kGold);
    kit::AddIcon(earnings, "Coin", icon::kPaid, icon::Role::Row, palette::kNight, {34.0f, 0.0f}, kLeft);
    row.amount = kit::AddNumber(kit::UiNode(earnings, "Amount", {22.0f, 0.0f}, {170.0f, 90.0f}), "0", 48.0f,
                                TextAnchor::MiddleCenter, palette::kNight);
    // Coin and amount are children of this node, so acting on it affects the whole box.
    row.earnings = earnings;
}

}  // namespace skyroutes
