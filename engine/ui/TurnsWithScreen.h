// TurnsWithScreen: keeps its node's rect as laid out for a portrait screen or for a landscape one,
// following a turn (or a resized window) in the next frame. The rect the node has when it is
// added is its portrait rect. A ScalesWithText on the node lays it out for portrait only: it rests
// while the screen is landscape, where the landscape rect holds at every text size, or takes the
// place and size given for the player's text size (LandscapeAt).
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/RectData.h"
#include "engine/ui/ScalesWithText.h"
#include "engine/ui/Screen.h"

namespace engine {

class TurnsWithScreen : public Component {
public:
    static TurnsWithScreen& On(Node& node, const RectData& landscape);
    // The landscape rect's place and size at text scale `scale` (1 is the default size), between
    // the scales given as ScalesWithText has them.
    TurnsWithScreen& LandscapeAt(float scale, Vec2 position, Vec2 size);
    // The same from a rect laid out for that scale: its anchors and pivot must be the landscape rect's.
    TurnsWithScreen& LandscapeAt(float scale, const RectData& rect) { return LandscapeAt(scale, rect.anchoredPosition, rect.sizeDelta); }
    // Draws the node at `scale` while the screen is landscape; its scale when added stays its
    // portrait one.
    TurnsWithScreen& ScaledInLandscape(Vec3 scale);

    // Only a turn lays the rect anew, so what others fitted to it since (a list's height) stays.
    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }
    void Apply();
    // The rect given for the screen as it is now, before anything else on the node moves it.
    const RectData& Given() const { return applied; }

private:
    void Follow();

    RectData portrait;
    RectData applied;
    RectData landscape;
    bool given = false;  // both rects
    Vec3 portraitScale{1.0f};
    std::optional<Vec3> landscapeScale;  // none: the node keeps its scale
    ScalesWithText::Keys positions, sizes;  // of the landscape rect, by text scale
    bool landscapeApplied = false;
    int percentApplied = 0;  // the text size the landscape rect was laid out for
};

}  // namespace engine
