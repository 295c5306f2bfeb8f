// StatisticsRowTemplate: units of the 1080x1920 canvas; row text 40, captions 36.
#include "app/templates/StatisticsRowTemplate.h"

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "game/economy/StatisticsRow.h"

namespace skyroutes {

using engine::Node;
using engine::TextAnchor;

namespace {
using kit::anchor::kBottomLeft;
using kit::anchor::kLeft;
using kit::anchor::kRight;
using kit::anchor::kTopLeft;
}  // namespace

// Lays the row out once and stores the parts that vary in StatisticsRow's fields, where code
// filling the row reaches them. Texts start empty and the amount at "0".
void StatisticsRowTemplate::Build(Node& root) {
    root.EnsureRect().sizeDelta = {kWidth, kHeight};
    kit::AddImage(root, palette::kPanel);
    StatisticsRow& row = root.AddComponent<StatisticsRow>();
    // The component gets the same height and margin used for the layout here, so a row that grows
    // for a second title line keeps matching gaps.
    row.minHeight = kHeight;
    row.margin = kMargin;
    row.picture = kit::AddImage(kit::UiNode(root, "Picture", {70.0f, 0.0f}, {110.0f, 110.0f}, kLeft),
                                engine::Color::White(), "");
    // Clear of the coin; a long route's name takes a second line rather than shrinking.
    Node& title = kit::UiNode(root, "Title", {kTextLeft + kTitleWidth / 2.0f, -kMargin - 30.0f}, {kTitleWidth, 60.0f}, kTopLeft);
    // The x offset is the text's left edge plus half its width: 140 + 257.5 = 397.5. The title
    // thus ends at 655, just short of the coin centred at 936 - 250 = 686.
    kit::HoldAtAnchor(title);
    row.title = kit::AddText(title, "", 40.0f, TextAnchor::MiddleLeft);
    row.title->balanced = true;
    // Hung from the bottom edge, so the figures stay 12 units above it when the row gets taller.
    Node& detail = kit::UiNode(root, "Detail", {kTextLeft + 260.0f, kMargin + 26.0f}, {520.0f, 52.0f}, kBottomLeft);
    kit::GrowsWithText(detail, engine::ScalesWithText::Axes::Height);
    row.detail = kit::AddNumber(detail, "", kit::kSmallestText, TextAnchor::MiddleLeft, palette::kMuted);
    kit::AddIcon(root, "Coin", icon::kPaid, icon::Role::Row, palette::kGold, {-250.0f, 0.0f}, kRight);
    row.amount = kit::AddNumber(kit::UiNode(root, "Amount", {-120.0f, 0.0f}, {200.0f, 80.0f}, kRight), "0", 44.0f,
                                TextAnchor::MiddleLeft, palette::kGold);
}

}  // namespace skyroutes
