// SceneKit: the few calls every scene and template builder uses to make UI nodes and to bind a
// button to a component's operation, so builders read as a list of what is where.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScalesWithText.h"
#include "engine/ui/ScrollIndicator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TurnsWithScreen.h"

namespace skyroutes::kit {

// No text is smaller: 18 pixels on a 540x960 phone.
inline constexpr float kSmallestText = 36.0f;
// A panel that covers the game: its line border and the room between its edge and its content.
inline constexpr float kPanelBorder = 2.0f;
inline constexpr float kPanelPadding = 32.0f;

// Anchors (and pivots) by the edge or corner of the parent a node keeps to.
namespace anchor {
inline constexpr engine::Vec2 kTop{0.5f, 1.0f};
inline constexpr engine::Vec2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vec2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vec2 kRight{1.0f, 0.5f};
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vec2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vec2 kBottomRight{1.0f, 0.0f};
inline constexpr engine::Vec2 kBottomLeft{0.0f, 0.0f};
}  // namespace anchor

// A UI node centred on its parent's anchor point `anchor` (0..1 each way), `offset` away from it.
engine::Node& UiNode(engine::Node& parent, std::string name, engine::Vec2 offset, engine::Vec2 size,
                     engine::Vec2 anchor = {0.5f, 0.5f});
// A UI node that covers its parent, inset by `inset` on every side.
engine::Node& Stretch(engine::Node& parent, std::string name, float inset = 0.0f);

// Gives `node` its own place and size while the screen is landscape; the rect it has now stays its
// portrait one. Its anchors and pivot stay as they are, or it is centred on `anchor` as UiNode does.
engine::TurnsWithScreen& InLandscape(engine::Node& node, engine::Vec2 offset, engine::Vec2 size);
engine::TurnsWithScreen& InLandscape(engine::Node& node, engine::Vec2 offset, engine::Vec2 size, engine::Vec2 anchor);

// Moves `node`'s pivot onto its anchor, keeping it in place, so a change of its size grows it away
// from that anchor.
void HoldAtAnchor(engine::Node& node);
// Lets `node`'s rect grow with the player's text size, away from the point of its parent it is
// anchored to: a box at the left edge grows rightward, one in the middle on both sides.
engine::ScalesWithText& GrowsWithText(engine::Node& node,
                                      engine::ScalesWithText::Axes axes = engine::ScalesWithText::Axes::Both);

engine::Image& AddImage(engine::Node& node, engine::Color color, std::string sprite = "rounded");
engine::Text& AddText(engine::Node& node, std::string text, float fontSize,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                      engine::Color color = engine::Color::White());
// A label that fills `node`.
engine::Text& AddLabel(engine::Node& node, std::string text, float fontSize,
                       engine::Color color = engine::Color::White());
// A number (money, a price, a count): it grows without bound, so it shrinks to fit its box, down
// to the smallest text size, rather than wrapping.
engine::Text& AddNumber(engine::Node& node, std::string text, float fontSize,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                        engine::Color color = engine::Color::White());

// The look of a panel that covers the game: opaque night, rounded, with a line border.
engine::Image& AddPanelLook(engine::Node& node);
// A panel that holds the screen while it is shown, with the panel look: a backdrop that dims the
// world behind it is built just before it, and comes and goes with it.
engine::Node& ModalWindow(engine::Node& parent, const std::string& name, engine::Vec2 offset, engine::Vec2 size);

// Shows while `scroll` holds more than its view: a thin bar `barOffset` units right of the view's
// edge (outside it, in the panel's margin, clear of the rows) and fades into the panel body's colour.
engine::ScrollIndicator& ShowScrolling(engine::ScrollRect& scroll, float barOffset);

// Binds `button` to `method` of `target` under the operation's name "Class.Method"; the call is
// skipped once the target is gone.
template <class T>
void Bind(engine::Button& button, std::string handlerName, T& target, void (T::*method)()) {
    button.AddListener(std::move(handlerName), [ref = engine::Ref<T>(target), method] {
        if (T* t = ref.Get()) (t->*method)();
    });
}

}  // namespace skyroutes::kit
