// ScalesWithText: keeps its node's rect in step with the player's text size, so a box made to
// hold a text (a button, a row, a plate behind a label) keeps room for it at every size and
// follows a change at once. The rect's size, and if asked its anchored position, are given at a
// few text scales and interpolated between them (held beyond the first and last): On makes the
// size grow in proportion to the text; a screen that has to rearrange at larger sizes states its
// rects at the scales the player can choose. A position without keys is left alone, so a layout
// group may place the node.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class ScalesWithText : public Component {
public:
    enum class Axes { Width, Height, Both, Neither };

    // From `node`'s present size: in proportion to the text along `axes`, fixed along the others.
    static ScalesWithText& On(Node& node, Axes axes = Axes::Both);
    // The rect's size, or its anchored position, at text scale `scale` (1 is the default size).
    ScalesWithText& SizeAt(float scale, Vec2 size);
    ScalesWithText& PositionAt(float scale, Vec2 position);

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();

    // Values keyed by text scale: interpolated between the keys, held beyond the first and last.
    using Keys = std::vector<std::pair<float, Vec2>>;  // by scale, ascending
    static void Put(Keys& keys, float scale, Vec2 value);
    static Vec2 At(const Keys& keys, float scale);

private:
    Keys sizes;
    Keys positions;
};

}  // namespace engine
