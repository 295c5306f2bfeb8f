// PlaceholderScene: nodes, components and the button's binding in reference-canvas units; the
// behaviour is in TapCounter.
#include "app/scenes/PlaceholderScene.h"

#include "app/TapCounter.h"
#include "app/scenes/SceneKit.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace skyroutes {

// Builds the title and a button whose label and click handler both lead to one TapCounter on the
// button's own node.
void PlaceholderScene::Build(engine::Scene& scene) {
    engine::Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<engine::Canvas>();

    engine::Text& title = kit::UiNode(canvas, "Title", {0.0f, 400.0f}, {900.0f, 160.0f}).AddComponent<engine::Text>();
    title.SetText("Skyroutes");
    title.fontSize = 96.0f;
    title.alignment = engine::TextAnchor::MiddleCenter;

    engine::Node& tap = kit::UiNode(canvas, "TapButton", {0.0f, 0.0f}, {600.0f, 200.0f});
    // The label gets no text here; it is handed to the counter below.
    engine::Text& label = kit::UiNode(tap, "Label", {0.0f, 0.0f}, {600.0f, 200.0f}).AddComponent<engine::Text>();
    label.fontSize = 64.0f;
    label.alignment = engine::TextAnchor::MiddleCenter;
    TapCounter& counter = tap.AddComponent<TapCounter>();
    counter.label = label;
    // The counter is created first because the binding needs the object on which Tap is called;
    // the handler is bound under the name kTapHandler.
    kit::Bind(tap.AddComponent<engine::Button>(), kTapHandler, counter, &TapCounter::Tap);
}

}  // namespace skyroutes
