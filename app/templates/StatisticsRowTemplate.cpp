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
using kit::anchor::kLeft;
using kit::anchor::kRight;
}  // namespace

void StatisticsRowTemplate::Build(Node& root) {
    root.EnsureRect().sizeDelta = {kWidth, kHeight};
    kit::AddImage(root, palette::kPanel);
    StatisticsRow& row = root.AddComponent<StatisticsRow>();
    row.picture = kit::AddImage(kit::UiNode(root, "Picture", {70.0f, 0.0f}, {110.0f, 110.0f}, kLeft),
                                engine::Color::White(), "");
    // Clear of the coin; a long route's name shrinks to keep to one line.
    row.title = kit::AddNumber(kit::UiNode(root, "Title", {390.0f, 26.0f}, {440.0f, 60.0f}, kLeft), "", 40.0f,
                               TextAnchor::MiddleLeft);
    row.title->minFontSize = 22.0f;
    row.detail = kit::AddNumber(kit::UiNode(root, "Detail", {400.0f, -30.0f}, {520.0f, 52.0f}, kLeft), "",
                                kit::kSmallestText, TextAnchor::MiddleLeft, palette::kMuted);
    kit::AddIcon(root, "Coin", icon::kPaid, icon::Role::Row, palette::kGold, {-250.0f, 0.0f}, kRight);
    row.amount = kit::AddNumber(kit::UiNode(root, "Amount", {-120.0f, 0.0f}, {200.0f, 80.0f}, kRight), "0", 44.0f,
                                TextAnchor::MiddleLeft, palette::kGold);
}

}  // namespace skyroutes
