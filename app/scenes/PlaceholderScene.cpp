// PlaceholderScene: nodes, components and the button's binding; the behaviour is in TapCounter.
#include "app/scenes/PlaceholderScene.h"

#include "app/TapCounter.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace skyroutes {

engine::Node& PlaceholderScene::AddUiNode(engine::Node& parent, const char* name, engine::Vec2 anchoredPosition,
                                          engine::Vec2 size) {
    engine::Node& node = parent.CreateChild(name);
    engine::RectData& rect = node.EnsureRect();
    rect.anchoredPosition = anchoredPosition;
    rect.sizeDelta = size;
    return node;
}

void PlaceholderScene::Build(engine::Scene& scene) {
    engine::Node& canvas = scene.CreateNode("Canvas");
    engine::RectData& screen = canvas.EnsureRect();
    screen.anchorMin = {0.0f, 0.0f};
    screen.anchorMax = {1.0f, 1.0f};
    screen.sizeDelta = {0.0f, 0.0f};

    engine::Text& title = AddUiNode(canvas, "Title", {0.0f, 300.0f}, {480.0f, 80.0f}).AddComponent<engine::Text>();
    title.SetText("Skyroutes");
    title.alignment = engine::TextAnchor::MiddleCenter;

    engine::Node& tap = AddUiNode(canvas, "TapButton", {0.0f, 0.0f}, {320.0f, 120.0f});
    engine::Text& label = AddUiNode(tap, "Label", {0.0f, 0.0f}, {320.0f, 120.0f}).AddComponent<engine::Text>();
    label.alignment = engine::TextAnchor::MiddleCenter;
    TapCounter& counter = tap.AddComponent<TapCounter>();
    counter.label = label;
    tap.AddComponent<engine::Button>().AddListener(kTapHandler, [counter = engine::Ref<TapCounter>(counter)] {
        if (counter) counter->Tap();
    });
}

}  // namespace skyroutes
