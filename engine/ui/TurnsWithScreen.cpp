#include "engine/ui/TurnsWithScreen.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/ScalesWithText.h"
#include "engine/ui/TextScale.h"

namespace engine {

TurnsWithScreen& TurnsWithScreen::On(Node& node, const RectData& landscape) {
    const RectData portrait = node.EnsureRect();
    TurnsWithScreen& turns = node.AddComponent<TurnsWithScreen>();
    turns.portrait = portrait;
    turns.portraitScale = node.LocalScale().x;
    turns.landscapes = {{0.0f, landscape}};
    turns.given = true;
    turns.Apply();
    return turns;
}

TurnsWithScreen& TurnsWithScreen::AtTextScale(float scale, const RectData& landscape) {
    const auto at = std::find_if(landscapes.begin(), landscapes.end(), [scale](const auto& key) { return key.first >= scale; });
    if (at != landscapes.end() && at->first == scale) at->second = landscape;
    else landscapes.insert(at, {scale, landscape});
    Apply();
    return *this;
}

TurnsWithScreen& TurnsWithScreen::ScaledInLandscape(float scale) {
    landscapeScale = scale;
    Apply();
    return *this;
}

const RectData& TurnsWithScreen::Wanted() const {
    if (!Screen::Landscape()) return portrait;
    const float text = TextScale::Factor();
    const RectData* wanted = &landscapes.front().second;
    for (const auto& [scale, rect] : landscapes)
        if (scale <= text) wanted = &rect;
    return *wanted;
}

void TurnsWithScreen::Apply() {
    if (!given) return;  // enabled as it is added, before it holds its rects
    landscapeApplied = Screen::Landscape();
    applied = &Wanted();
    GetNode().EnsureRect() = *applied;
    if (landscapeScale != portraitScale) GetNode().SetLocalScale(Vec3(landscapeApplied ? landscapeScale : portraitScale));
    // Enabled again, it lays the portrait rect out for the text size at once.
    if (ScalesWithText* scales = GetNode().GetComponent<ScalesWithText>()) scales->SetEnabled(!landscapeApplied);
}

}  // namespace engine
