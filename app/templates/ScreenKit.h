// ScreenKit: the parts the publisher's screens are built from (pages, titles, scrolling lists,
// paragraphs, buttons and consent switches), laid out for the 1080x1920 canvas so that body text
// stays readable on a 540x960 phone. On a landscape screen the canvas turns to 1920x1080, so text
// keeps the size it has on the same phone held upright, and a page puts its title and text in a
// column left of the middle and its buttons in a column right of it, stacked up from the bottom.
#pragma once

#include <string>

#include "app/scenes/Palette.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextHeightFitter.h"
#include "engine/ui/TurnsWithScreen.h"
#include "publisher/consent/ToogleController.h"
#include "publisher/consent/ToogleType.h"

namespace skyroutes::screen {

inline constexpr float kTitleSize = 64.0f;
inline constexpr float kBodySize = 44.0f;
inline constexpr float kButtonTextSize = 48.0f;
inline constexpr float kListWidth = 920.0f;  // a scrolling list's rows

// Landscape: the middles of the two columns, from the page's middle, and the room they leave.
inline constexpr float kTextColumnX = -460.0f;
inline constexpr float kButtonColumnX = 490.0f;
inline constexpr float kLandscapeTitleY = -120.0f;  // from the top
inline constexpr float kLandscapeTextTop = 200.0f;  // under the title
inline constexpr float kLandscapeMargin = 50.0f;    // above the lowest button and under the text

// The game's palette: the publisher's screens look like the game's own panels.
inline constexpr engine::Color kPage = palette::kNight;
inline constexpr engine::Color kDim = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
inline constexpr engine::Color kAccept = palette::kAirline;
inline constexpr engine::Color kSecondary = palette::kPanel;  // drawn with an airline-blue outline
inline constexpr engine::Color kSwitchOn = palette::kAirline;
inline constexpr engine::Color kSwitchOff = palette::kLine;

// A node covering its parent, `left`, `top`, `right` and `bottom` in from its edges.
engine::Node& Inset(engine::Node& parent, std::string name, float left, float top, float right, float bottom);
// Gives `node` its place on a landscape screen: centred `offset` from its parent's point `anchor`.
engine::TurnsWithScreen& InLandscape(engine::Node& node, engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);
// A full-screen page with its background.
engine::Node& Page(engine::Node& parent, std::string name);
engine::Text& Title(engine::Node& page, std::string text);
// A list that scrolls between `top` and `bottom` units from the page's edges, with a bar and fades
// while it holds more than it shows; rows go in the node it returns, stacked from the top.
engine::Node& ScrollList(engine::Node& page, float top, float bottom);
// A block of wrapped text as tall as it needs; taps go through it.
engine::Text& Paragraph(engine::Node& parent, std::string name, std::string text, float fontSize = kBodySize,
                        float width = kListWidth);
// Keeps `node` as tall as `text` (on it or inside it) with `padding` above and below, at least
// `minHeight`, as the text or the player's text size changes.
engine::TextHeightFitter& FitTextHeight(engine::Node& node, engine::Text& text, float padding = 0.0f, float minHeight = 0.0f);
// A text link in the link colour: <link="id">shown</link>.
std::string Link(const std::string& id, const std::string& shown);
engine::Button& ActionButton(engine::Node& parent, std::string name, std::string label, engine::Vec2 offset,
                             engine::Vec2 size, engine::Color color, engine::Vec2 anchor = {0.5f, 0.0f});
// A switch: its track (the colour of its state) and a knob that slides to either end.
publisher::ToogleController& Switch(engine::Node& parent, publisher::ToogleType type, std::string vendorName = "",
                                    bool isLegitimateInterest = false);
// A list row with a label on the left and a switch on the right.
publisher::ToogleController& SwitchRow(engine::Node& list, std::string name, std::string label, publisher::ToogleType type,
                                       std::string vendorName = "", bool isLegitimateInterest = false);

}  // namespace skyroutes::screen
