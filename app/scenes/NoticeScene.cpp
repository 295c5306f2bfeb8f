/*
 * Fills a canvas with the night colour and centres the caller's line over it, with no control or
 * manager added.
 */
#include "app/scenes/NoticeScene.h"

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "engine/ui/Canvas.h"

namespace skyroutes {

void NoticeScene::Build(engine::Scene& scene, const std::string& line) {
    engine::Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<engine::Canvas>();
    kit::AddImage(kit::Stretch(canvas, "Background"), palette::kNight, "");
    // Added after the background, so the text is drawn over it.
    kit::AddText(kit::UiNode(canvas, "Notice", {0.0f, 0.0f}, {960.0f, 600.0f}), line, 48.0f,
                 engine::TextAnchor::MiddleCenter, palette::kAlert);
}

}  // namespace skyroutes
