/*
 * Picks one of two stored rects by the screen's orientation and writes it into the node. On stores
 * both and applies once; afterwards Follow calls Apply only when the orientation has changed or,
 * in landscape with sizes given by scale, the text percentage has. Apply records the state it laid
 * out for, which is what Follow compares against.
 */
#include "engine/ui/TurnsWithScreen.h"

#include "engine/core/Node.h"
#include "engine/ui/TextScale.h"

namespace engine {

TurnsWithScreen& TurnsWithScreen::On(Node& node, const RectData& landscape) {
    // Copied before Apply runs, since Apply overwrites the node's rect.
    const RectData portrait = node.EnsureRect();
    TurnsWithScreen& turns = node.AddComponent<TurnsWithScreen>();
    turns.portrait = portrait;
    turns.applied = portrait;
    turns.landscape = landscape;
    turns.given = true;
    turns.Apply();
    return turns;
}

TurnsWithScreen& TurnsWithScreen::LandscapeAt(float scale, Vec2 position, Vec2 size) {
    // When the first key is for another scale, the plain landscape rect is entered at 1, so there
    // is a key for the default size too.
    if (sizes.empty() && scale != 1.0f) {
        ScalesWithText::Put(positions, 1.0f, landscape.anchoredPosition);
        ScalesWithText::Put(sizes, 1.0f, landscape.sizeDelta);
    }
    ScalesWithText::Put(positions, scale, position);
    ScalesWithText::Put(sizes, scale, size);
    Apply();
    return *this;
}

TurnsWithScreen& TurnsWithScreen::ScaledInLandscape(Vec3 scale) {
    // Only the first call reads the node's scale; by a second call the node may already carry the
    // landscape one.
    if (!landscapeScale) portraitScale = GetNode().LocalScale();
    landscapeScale = scale;
    Apply();
    return *this;
}

void TurnsWithScreen::Follow() {
    const bool resized = landscapeApplied && !sizes.empty() && TextScale::Percent() != percentApplied;
    if (Screen::Landscape() != landscapeApplied || resized) Apply();
}

void TurnsWithScreen::Apply() {
    if (!given) return;  // enabled as it is added, before it holds its rects
    landscapeApplied = Screen::Landscape();
    percentApplied = TextScale::Percent();
    RectData& rect = GetNode().EnsureRect();
    rect = landscapeApplied ? landscape : portrait;
    if (landscapeApplied && !sizes.empty()) {
        rect.anchoredPosition = ScalesWithText::At(positions, TextScale::Factor());
        rect.sizeDelta = ScalesWithText::At(sizes, TextScale::Factor());
    }
    applied = rect;
    if (landscapeScale) GetNode().SetLocalScale(landscapeApplied ? *landscapeScale : portraitScale);
    // Enabled again, it lays the portrait rect out for the text size at once.
    if (ScalesWithText* scales = GetNode().GetComponent<ScalesWithText>()) scales->SetEnabled(!landscapeApplied);
}

}  // namespace engine
