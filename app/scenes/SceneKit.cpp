/*
 * Creates UI child nodes with their rects and hangs images, texts, landscape rects and scroll bars
 * on them. Nodes come from UiNode or Stretch, and the larger pieces are put together from the
 * smaller: a label is AddText on a stretched child, a modal window a stretched backdrop plus a
 * UiNode with the panel look. Calls return what they made, mostly by reference, so a builder can
 * go on setting it. Order counts where a rect is read: settle its anchors and pivot before taking
 * a landscape copy.
 */
#include "app/scenes/SceneKit.h"

#include "app/scenes/Palette.h"
#include "engine/ui/Modal.h"

namespace skyroutes::kit {

engine::Node& UiNode(engine::Node& parent, std::string name, engine::Vec2 offset, engine::Vec2 size,
                     engine::Vec2 anchor) {
    engine::Node& node = parent.CreateChild(std::move(name));
    engine::RectData& rect = node.EnsureRect();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return node;
}

engine::Node& Stretch(engine::Node& parent, std::string name, float inset) {
    engine::Node& node = parent.CreateChild(std::move(name));
    engine::RectData& rect = node.EnsureRect();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    // With the anchors on opposite corners, sizeDelta is added to the parent's size: an inset of
    // 18 gives -36, which is 18 off each side.
    rect.sizeDelta = {-2.0f * inset, -2.0f * inset};
    return node;
}

engine::TurnsWithScreen& InLandscape(engine::Node& node, engine::Vec2 offset, engine::Vec2 size) {
    // A copy, not a reference: the portrait rect stays untouched, and later changes to it do not
    // reach this one.
    engine::RectData landscape = node.EnsureRect();
    landscape.anchoredPosition = offset;
    landscape.sizeDelta = size;
    return engine::TurnsWithScreen::On(node, landscape);
}

engine::TurnsWithScreen& InLandscape(engine::Node& node, engine::Vec2 offset, engine::Vec2 size, engine::Vec2 anchor) {
    // Starts from a default rect, so a pivot that HoldAtAnchor gave the node is not carried over.
    engine::RectData landscape;
    landscape.anchorMin = landscape.anchorMax = anchor;
    landscape.anchoredPosition = offset;
    landscape.sizeDelta = size;
    return engine::TurnsWithScreen::On(node, landscape);
}

void HoldAtAnchor(engine::Node& node) {
    engine::RectData& rect = node.EnsureRect();
    // Needs the old pivot, so it runs before the pivot is overwritten. A 200 wide box at x 150,
    // anchor x 0 and pivot x 0.5, moves by -0.5 * 200 to x 50, where its left edge already was. A
    // second call adds nothing.
    rect.anchoredPosition += (rect.anchorMin - rect.pivot) * rect.sizeDelta;
    rect.pivot = rect.anchorMin;
}

engine::ScalesWithText& GrowsWithText(engine::Node& node, engine::ScalesWithText::Axes axes) {
    HoldAtAnchor(node);
    return engine::ScalesWithText::On(node, axes);
}

engine::Image& AddImage(engine::Node& node, engine::Color color, std::string sprite) {
    engine::Image& image = node.AddComponent<engine::Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    return image;
}

engine::Text& AddText(engine::Node& node, std::string text, float fontSize, engine::TextAnchor alignment,
                      engine::Color color) {
    engine::Text& label = node.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    return label;
}

engine::Text& AddLabel(engine::Node& node, std::string text, float fontSize, engine::Color color) {
    // The text sits on the child, so changing the returned label's node leaves `node` and its
    // image alone.
    return AddText(Stretch(node, "Label"), std::move(text), fontSize, engine::TextAnchor::MiddleCenter, color);
}

engine::Text& AddNumber(engine::Node& node, std::string text, float fontSize, engine::TextAnchor alignment,
                        engine::Color color) {
    engine::Text& number = AddText(node, std::move(text), fontSize, alignment, color);
    number.minFontSize = kSmallestText;
    number.wrap = false;  // a figure with a space in it ("1,965 km") shrinks like any other, never breaks
    return number;
}

engine::Image& AddPanelLook(engine::Node& node) {
    engine::Image& look = AddImage(node, palette::kNight);
    look.borderWidth = kPanelBorder;
    look.borderColor = palette::kLine;
    return look;
}

engine::Node& ModalWindow(engine::Node& parent, const std::string& name, engine::Vec2 offset, engine::Vec2 size) {
    // A sibling made before the window, so it draws beneath it.
    engine::Node& backdrop = Stretch(parent, name + "Backdrop");
    AddImage(backdrop, engine::Modal::kDim, "");
    // Only the backdrop starts hidden; a caller that wants the window closed at first hides it
    // itself.
    backdrop.SetActive(false);
    engine::Node& window = UiNode(parent, name, offset, size);
    AddPanelLook(window);
    window.AddComponent<engine::Modal>().backdrop = backdrop;
    return window;
}

engine::ScrollIndicator& ShowScrolling(engine::ScrollRect& scroll, float barOffset) {
    engine::ScrollIndicator::Look look;
    look.track = palette::kLine;
    look.thumb = palette::kMuted;
    // The same colour as AddPanelLook's body, so rows seem to sink into the panel; on another
    // background the fades would show as bands.
    look.fade = palette::kNight;
    look.barWidth = 8.0f;  // thin: it tells, it is not a control
    look.barOffset = barOffset;
    return engine::ScrollIndicator::On(scroll, look);
}

}  // namespace skyroutes::kit
