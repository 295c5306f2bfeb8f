// ScalesWithText: keeps its node's rect at the size it was made with for the default text size
// times the text scale, along the axes it is told, so a box made to hold a text (a button, a row,
// a plate behind a label) keeps room for it at every text size, and follows a change at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class ScalesWithText : public Component {
public:
    enum class Axes { Width, Height, Both };

    Axes axes = Axes::Both;
    Vec2 baseSize{0.0f};  // the rect's size at the default text size

    // Grows `node`'s rect from its present size, which becomes the base.
    static ScalesWithText& On(Node& node, Axes axes = Axes::Both);

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();
};

}  // namespace engine
