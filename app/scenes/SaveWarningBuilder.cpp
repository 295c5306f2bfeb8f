#include "app/scenes/SaveWarningBuilder.h"

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "game/frame/SaveWarning.h"

namespace skyroutes {

void SaveWarningBuilder::Build(engine::Node& canvas) {
    engine::Node& holder = kit::UiNode(canvas, "SaveWarning", {0.0f, 0.0f}, {0.0f, 0.0f});
    engine::Node& notice = kit::UiNode(holder, "Notice", {0.0f, 540.0f}, {1000.0f, 110.0f});
    // On a landscape screen: under the top bar, wide enough for the line at every text size.
    kit::InLandscape(notice, {0.0f, 330.0f}, {1400.0f, 110.0f});
    kit::AddImage(notice, palette::kNight).raycastTarget = false;
    kit::AddLabel(notice, kText, 44.0f, palette::kAlert).raycastTarget = false;
    notice.SetActive(false);
    holder.AddComponent<SaveWarning>().notice = notice;
}

}  // namespace skyroutes
