// SettingsEntry: a further part of the settings widget (the window the settings sit on, a way to
// another screen), which folds under the gear and unfolds with the sound and vibration buttons;
// its group fades it as a whole.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/CanvasGroup.h"

namespace skyroutes {

struct SettingsEntry {
    engine::Ref<engine::Node> button;
    engine::Ref<engine::CanvasGroup> group;
    engine::Vec2 startPos{0.0f};  // unfolded position, taken when the widget folds at start
    engine::Ref<engine::Node> place{};  // if set, where it unfolds to instead, and its size
};

}  // namespace skyroutes
