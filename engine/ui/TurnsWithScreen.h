// TurnsWithScreen: keeps its node's rect as laid out for a portrait screen or for a landscape one,
// following a turn (or a resized window) in the next frame. The rect the node has when it is
// added is its portrait rect. A ScalesWithText on the node lays it out for portrait only: it rests
// while the screen is landscape, where the landscape rect holds at every text size.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectData.h"
#include "engine/ui/Screen.h"

namespace engine {

class TurnsWithScreen : public Component {
public:
    static TurnsWithScreen& On(Node& node, const RectData& landscape);

    void OnEnable() override { Apply(); }
    void Update() override {
        if (Screen::Landscape() != landscapeApplied) Apply();
    }
    void Apply();

private:
    RectData portrait;
    RectData landscape;
    bool given = false;  // both rects
    bool landscapeApplied = false;
};

}  // namespace engine
