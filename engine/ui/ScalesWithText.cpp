#include "engine/ui/ScalesWithText.h"

#include "engine/core/Node.h"
#include "engine/ui/TextScale.h"

namespace engine {

ScalesWithText& ScalesWithText::On(Node& node, Axes axes) {
    const Vec2 base = node.EnsureRect().sizeDelta;
    ScalesWithText& scales = node.AddComponent<ScalesWithText>();  // enabled at once, before it knows its base
    scales.axes = axes;
    scales.baseSize = base;
    node.EnsureRect().sizeDelta = base;
    scales.Apply();
    return scales;
}

void ScalesWithText::Apply() {
    const float factor = TextScale::Factor();
    Vec2& size = GetNode().EnsureRect().sizeDelta;
    if (axes != Axes::Height) size.x = baseSize.x * factor;
    if (axes != Axes::Width) size.y = baseSize.y * factor;
}

}  // namespace engine
