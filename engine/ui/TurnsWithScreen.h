// TurnsWithScreen: keeps its node's rect as laid out for a portrait screen or for a landscape one,
// following a turn (or a resized window) in the next frame. The rect the node has when it is
// added is its portrait rect. A ScalesWithText on the node lays it out for portrait only: it rests
// while the screen is landscape, where the landscape rect holds at every text size, or where
// AtTextScale gives the rects from larger text scales up. A landscape scale, when given, shrinks
// a part made for the portrait width into a side column and keeps its look.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectData.h"
#include "engine/ui/Screen.h"

namespace engine {

class TurnsWithScreen : public Component {
public:
    static TurnsWithScreen& On(Node& node, const RectData& landscape);
    // The landscape rect from text scale `scale` up (until a larger one given).
    TurnsWithScreen& AtTextScale(float scale, const RectData& landscape);
    TurnsWithScreen& ScaledInLandscape(float scale);

    void OnEnable() override { Apply(); }
    void Update() override {
        if (Screen::Landscape() != landscapeApplied || (landscapeApplied && &Wanted() != applied)) Apply();
    }
    void Apply();
    // The rect given for the screen as it is now, before anything else on the node moves it.
    const RectData& Given() const { return applied ? *applied : portrait; }

private:
    const RectData& Wanted() const;

    RectData portrait;
    std::vector<std::pair<float, RectData>> landscapes;  // by text scale, ascending; the first from any
    float portraitScale = 1.0f;
    float landscapeScale = 1.0f;
    const RectData* applied = nullptr;
    bool given = false;  // both rects
    bool landscapeApplied = false;
};

}  // namespace engine
