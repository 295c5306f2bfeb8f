#include "app/scenes/SceneKit.h"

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
    rect.sizeDelta = {-2.0f * inset, -2.0f * inset};
    return node;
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
    return AddText(Stretch(node, "Label"), std::move(text), fontSize, engine::TextAnchor::MiddleCenter, color);
}

}  // namespace skyroutes::kit
