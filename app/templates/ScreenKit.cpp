// ScreenKit: geometry in canvas units; rows take the height their text needs.
#include "app/templates/ScreenKit.h"

#include <algorithm>
#include <utility>

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextHeightFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace skyroutes::screen {

namespace {
// Rows and padding fill the list exactly: 920 + 2 * 20 = 960, the same as 1080 - 2 * 60, so this,
// kListSide and kListWidth have to change together.
constexpr float kListPadding = 20.0f;
constexpr float kRowSpacing = 28.0f;
constexpr float kRowMinHeight = 110.0f;
constexpr float kRowPadding = 10.0f;  // above and below a row's label
// The knob's 80 in a track 96 high leaves 8 units above and below it.
constexpr engine::Vec2 kTrackSize{280.0f, 96.0f};
constexpr engine::Vec2 kKnobSize{80.0f, 80.0f};
constexpr float kSecondaryOutline = 3.0f;
constexpr float kLabelSide = 40.0f;  // most room between a button's label and its sides
constexpr float kListSide = 60.0f;  // portrait: between the list and the screen's sides
constexpr float kScrollBarOffset = 10.0f;  // in that margin, near the text it goes with
constexpr float kTitleWidth = 940.0f;
constexpr float kTitleHeight = 150.0f;
}  // namespace

// The anchor comes first here but last in kit::InLandscape. All three are Vec2, so swapped
// arguments would still compile.
engine::TurnsWithScreen& InLandscape(engine::Node& node, engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
    return kit::InLandscape(node, offset, size, anchor);
}

engine::Node& Inset(engine::Node& parent, std::string name, float left, float top, float right, float bottom) {
    engine::Node& node = parent.CreateChild(std::move(name));
    engine::RectData& rect = node.EnsureRect();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // With the anchors at the parent's corners, sizeDelta is the difference from the parent's
    // size, hence negative. Unequal insets also move the middle: top 200 and bottom 50 give y =
    // (50 - 200) / 2 = -75, downward.
    rect.sizeDelta = {-(left + right), -(top + bottom)};
    rect.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    return node;
}

engine::Node& Page(engine::Node& parent, std::string name) {
    engine::Node& page = kit::Stretch(parent, std::move(name));
    kit::AddImage(page, kPage, "");
    return page;
}

engine::Text& Title(engine::Node& page, std::string text) {
    engine::Node& node = kit::UiNode(page, "Title", {0.0f, -140.0f}, {kTitleWidth, kTitleHeight}, kit::anchor::kTop);
    // Portrait puts the title's foot 140 + 75 = 215 below the top. Here it is 120 + 75 = 195, just
    // clear of kLandscapeTextTop at 200.
    InLandscape(node, kit::anchor::kTop, {kTextColumnX, kLandscapeTitleY}, {kTitleWidth, kTitleHeight});
    engine::Text& title = kit::AddText(node, std::move(text), kTitleSize, engine::TextAnchor::MiddleCenter, palette::kGold);
    title.raycastTarget = false;
    return title;
}

engine::Node& ScrollList(engine::Node& page, float top, float bottom) {
    engine::Node& viewport = Inset(page, "List", kListSide, top, kListSide, bottom);
    // The text column, from under the title to the bottom, as wide as the portrait list.
    engine::RectData landscape;
    // Both anchors share x = 0.5, so the width is absolute, while the height still stretches with
    // the page. On a 1920x1080 canvas the list is 1080 - 250 = 830 tall and spans -940 to 20 from
    // the middle, short of the 860-wide buttons that start at 60.
    landscape.anchorMin = {0.5f, 0.0f};
    landscape.anchorMax = {0.5f, 1.0f};
    landscape.sizeDelta = {engine::Canvas::kReferenceResolution.x - 2.0f * kListSide, -(kLandscapeTextTop + kLandscapeMargin)};
    landscape.anchoredPosition = {kTextColumnX, (kLandscapeMargin - kLandscapeTextTop) * 0.5f};
    engine::TurnsWithScreen::On(viewport, landscape);
    // Row labels let touches through, so the viewport needs a touch surface of its own for drags
    // that start on text or between rows.
    viewport.AddComponent<engine::TouchArea>();
    viewport.AddComponent<engine::RectMask>();
    engine::ScrollRect& scroll = viewport.AddComponent<engine::ScrollRect>();
    engine::Node& content = viewport.CreateChild("Content");
    engine::RectData& rect = content.EnsureRect();
    // Anchored and pivoted at the viewport's top edge, the content keeps its first row in place
    // and grows downward as the layout, through fitHeight, sets its height from the rows.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    engine::VerticalLayoutGroup& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.padding = {kListPadding, kListPadding, kListPadding, kListPadding};
    layout.spacing = kRowSpacing;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.fitHeight = true;
    scroll.content = content;
    kit::ShowScrolling(scroll, kScrollBarOffset);
    return content;
}

// Both strings go into the markup unescaped, so `id` must not hold a double quote and `shown` must
// not hold tags that upset the nesting.
std::string Link(const std::string& id, const std::string& shown) {
    return "<link=\"" + id + "\"><color=#8FD3FF><b>" + shown + "</b></color></link>";
}

// The height of 10 is only a starting value; Fit replaces it before the label is returned, so
// callers can read a real size. A caller whose text holds links has to turn raycastTarget back on,
// as the privacy settings do.
engine::Text& Paragraph(engine::Node& parent, std::string name, std::string text, float fontSize, float width) {
    engine::Node& node = kit::UiNode(parent, std::move(name), {0.0f, 0.0f}, {width, 10.0f});
    engine::Text& label = kit::AddText(node, std::move(text), fontSize, engine::TextAnchor::UpperLeft, palette::kText);
    label.raycastTarget = false;
    node.AddComponent<engine::TextHeightFitter>().Fit();
    return label;
}

engine::TextHeightFitter& FitTextHeight(engine::Node& node, engine::Text& text, float padding, float minHeight) {
    engine::TextHeightFitter& fitter = node.AddComponent<engine::TextHeightFitter>();
    // The fields are set before Fit, so the first measurement already counts the padding and the
    // minimum.
    fitter.text = text;
    fitter.padding = padding;
    fitter.minHeight = minHeight;
    fitter.Fit();
    return fitter;
}

engine::Button& ActionButton(engine::Node& parent, std::string name, std::string label, engine::Vec2 offset, engine::Vec2 size,
                             engine::Color color, engine::Vec2 anchor) {
    engine::Node& node = kit::UiNode(parent, std::move(name), offset, size, anchor);
    engine::Image& look = kit::AddImage(node, color);
    // The outline is chosen by colour value, so passing any colour equal to kSecondary brings it
    // along.
    if (color == kSecondary) {
        look.borderWidth = kSecondaryOutline;
        look.borderColor = palette::kAirline;
    }
    // Clear of the button's edges at every text size: one line that shrinks a little if it must.
    const float side = std::min(kLabelSide, size.x * 0.1f);
    engine::Text& text = kit::AddText(Inset(node, "Label", side, 0.0f, side, 0.0f), std::move(label), kButtonTextSize,
                                      engine::TextAnchor::MiddleCenter);
    // With wrapping off, a label too long for its line can only shrink, and not below
    // kit::kSmallestText.
    text.minFontSize = kit::kSmallestText;
    text.wrap = false;
    text.raycastTarget = false;
    return node.AddComponent<engine::Button>();
}

publisher::ToogleController& Switch(engine::Node& parent, publisher::ToogleType type, std::string vendorName, bool isLegitimateInterest) {
    // Anchored to the middle of the parent's right edge: the centre is 20 + 140 = 160 in from it,
    // which leaves 20 units free beside the track.
    engine::Node& track = kit::UiNode(parent, "Switch", {-20.0f - kTrackSize.x * 0.5f, 0.0f}, kTrackSize, {1.0f, 0.5f});
    engine::Image& background = kit::AddImage(track, kSwitchOff);
    // The knob starts at the negative end and the track in kSwitchOff, so a new switch shows off
    // until its controller moves it.
    engine::Node& knob = kit::UiNode(track, "Knob", {-publisher::ToogleController::kKnobX, 0.0f}, kKnobSize);
    kit::AddImage(knob, engine::Color::White(), "circle").raycastTarget = false;
    publisher::ToogleController& toogle = track.AddComponent<publisher::ToogleController>();
    toogle.toogleType = type;
    toogle.toogleBG = background;
    toogle.toogleToMove = knob;
    toogle.enabledColor = kSwitchOn;
    toogle.disabledColor = kSwitchOff;
    toogle.vendorName = std::move(vendorName);
    toogle.isLegitimateInterest = isLegitimateInterest;
    return toogle;
}

publisher::ToogleController& SwitchRow(engine::Node& list, std::string name, std::string label, publisher::ToogleType type,
                                       std::string vendorName, bool isLegitimateInterest) {
    engine::Node& row = kit::UiNode(list, std::move(name), {0.0f, 0.0f}, {kListWidth, kRowMinHeight});
    // The label gets 920 - 280 - 60 = 580 units. The switch begins at 920 - 20 - 280 = 620, so 40
    // stay free between them.
    engine::Text& text = Paragraph(row, "Label", std::move(label), kBodySize, kListWidth - kTrackSize.x - 60.0f);
    engine::RectData& textRect = text.GetNode().EnsureRect();
    textRect.anchorMin = textRect.anchorMax = {0.0f, 0.5f};
    // The anchors coincide, so sizeDelta.x is the label's width, and half of it puts the left edge
    // on the row's left edge.
    textRect.anchoredPosition = {textRect.sizeDelta.x * 0.5f, 0.0f};
    // Comes after Paragraph has sized the label. A label 150 tall makes the row 150 + 2 * 10 =
    // 170, while a short one leaves it at 110.
    FitTextHeight(row, text, kRowPadding, kRowMinHeight);
    return Switch(row, type, std::move(vendorName), isLegitimateInterest);
}

}  // namespace skyroutes::screen
