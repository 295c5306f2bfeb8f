// LoadingView: a dimmed canvas above the game with one centred caption.
#include "publisher/ads/LoadingView.h"

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "publisher/ads/AdMediationManager.h"

namespace publisher {

namespace {
// Assembles the loading screen's node tree in code and registers it as a template: Register ties
// the path to Build, and Build turns the given root into a canvas with two full-size children made
// by Stretched.
constexpr int kSortOrder = 1100;  // above the ad panels

// Anchors at opposite corners with no extra size make the child follow its parent, whatever the
// screen's size.
engine::Node& Stretched(engine::Node& parent, const char* name) {
    engine::Node& node = parent.CreateChild(name);
    engine::RectData& rect = node.EnsureRect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return node;
}
}  // namespace

void LoadingView::Register() {
    if (engine::Resources::Has(AdMediationManager::kLoadingViewPath)) return;
    engine::Resources::Register(AdMediationManager::kLoadingViewPath, &LoadingView::Build);
}

void LoadingView::Build(engine::Node& root) {
    root.EnsureRect();
    root.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    Stretched(root, "Backdrop").AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.6f);
    auto& caption = Stretched(root, "Caption").AddComponent<engine::Text>();
    caption.SetText("Loading...");
    caption.fontSize = 64;
    caption.alignment = engine::TextAnchor::MiddleCenter;
    // The caption takes no pointer hits of its own; the backdrop keeps the image's default.
    caption.raycastTarget = false;
}

}  // namespace publisher
