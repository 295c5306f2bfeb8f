#include "engine/ui/TurnsWithScreen.h"

#include "engine/core/Node.h"
#include "engine/ui/ScalesWithText.h"

namespace engine {

TurnsWithScreen& TurnsWithScreen::On(Node& node, const RectData& landscape) {
    const RectData portrait = node.EnsureRect();
    TurnsWithScreen& turns = node.AddComponent<TurnsWithScreen>();
    turns.portrait = portrait;
    turns.landscape = landscape;
    turns.given = true;
    turns.Apply();
    return turns;
}

void TurnsWithScreen::Apply() {
    if (!given) return;  // enabled as it is added, before it holds its rects
    landscapeApplied = Screen::Landscape();
    GetNode().EnsureRect() = landscapeApplied ? landscape : portrait;
    // Enabled again, it lays the portrait rect out for the text size at once.
    if (ScalesWithText* scales = GetNode().GetComponent<ScalesWithText>()) scales->SetEnabled(!landscapeApplied);
}

}  // namespace engine
