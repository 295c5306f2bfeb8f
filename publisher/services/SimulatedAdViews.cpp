// SimulatedAdViews: the panels are built from plain UI nodes each time they open and destroyed
// when they close.
#include "publisher/services/SimulatedAdViews.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace publisher {

namespace {

using engine::Vec2;

// The rect's anchor, pivot, position and size are all set here, so a caller describes a node's
// whole place in one call. Anchors that meet in a point, as in {0.5, 0.5}, go with a full size in
// the last argument; anchors that span the parent go with a zero there.
engine::Node& UiNode(engine::Node& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    engine::Node& node = parent.CreateChild(std::move(name));
    engine::RectData& rect = node.EnsureRect();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return node;
}

engine::Node& Stretched(engine::Node& parent, std::string name) {
    return UiNode(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

engine::Image& AddImage(engine::Node& node, engine::Color color, std::string sprite = {}) {
    auto& image = node.AddComponent<engine::Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    return image;
}

// The label sits on a child of its own, stretched over the parent, so the parent can hold an image
// and a button besides. It takes no raycasts, so a tap on the words reaches the button underneath.
engine::Text& AddLabel(engine::Node& parent, std::string text, float size, engine::Color color) {
    auto& label = Stretched(parent, "Label").AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.fontSize = size;
    label.color = color;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

void AddButton(engine::Node& node, const char* handler, std::function<void()> onClick) {
    node.AddComponent<engine::Button>().AddListener(handler, std::move(onClick));
}

// A canvas root in the kept-across-loads scene, so a scene change under an ad leaves it alone.
engine::Node& CanvasRoot(std::string name, int sortOrder) {
    engine::Application& app = engine::Application::Current();
    engine::Node& root = app.Scenes().ActiveScene().CreateNode(std::move(name));
    root.EnsureRect();
    root.AddComponent<engine::Canvas>().sortOrder = sortOrder;
    app.Scenes().KeepAcrossLoads(root);
    return root;
}

// An empty reference is allowed, and the reference is empty afterwards, so closing something twice
// does nothing the second time.
void DestroyNode(engine::Ref<engine::Node>& node) {
    if (node) engine::Destroy(node.Get());
    node.Reset();
}

}  // namespace

// Any panel still open is closed first, so at most one exists at a time. The two callbacks go to
// the buttons; neither closes the panel here, so whoever handles the close must call
// CloseFullscreen.
void SimulatedAdViews::OpenFullscreen(const AdInfo& ad, bool rewarded, std::function<void()> onClose, std::function<void()> onClick) {
    CloseFullscreen();
    engine::ActivationBatch batch;
    engine::Node& root = CanvasRoot("SimulatedAd", kFullscreenSortOrder);
    AddImage(Stretched(root, "Backdrop"), engine::Color(0, 0, 0, 0.92f));

    engine::Node& creative = UiNode(root, "Creative", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 1300});
    AddImage(creative, engine::Color::Hex(0x2E86DE), "rounded");
    AddButton(creative, "SimulatedAdMediation.ClickShownAd", std::move(onClick));
    AddLabel(creative, std::string(rewarded ? "Rewarded video" : "Interstitial") + "\nTest ad from " + ad.networkName, 56,
             engine::Color::White());

    // Built for interstitials too but left inactive, so rewardText is set whichever kind of ad is
    // open.
    engine::Node& reward = UiNode(root, "Reward", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 120}, {900, 120});
    reward.SetActive(rewarded);
    rewardText = AddLabel(reward, "", 48, engine::Color::White());

    engine::Node& close = UiNode(root, "Close", {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {140, 140});
    AddImage(close, engine::Color(1, 1, 1, 0.85f), "circle");
    AddButton(close, "SimulatedAdMediation.CloseShownAd", std::move(onClose));
    AddLabel(close, "X", 64, engine::Color::Black());
    // Kept so that CloseFullscreen can destroy the whole tree from its root.
    fullscreen = root;
}

// Rounds up, so the text promises no reward early: 4.2 shows "Reward in 5 s", 0.3 still shows 1 s,
// and 0 or less shows "Reward earned". Without an open panel it does nothing.
void SimulatedAdViews::SetRewardSecondsLeft(double seconds) {
    if (!rewardText) return;
    const int whole = engine::CeilToInt(static_cast<float>(seconds));
    rewardText->SetText(whole > 0 ? "Reward in " + engine::FormatInt(whole) + " s" : "Reward earned");
}

// The text is part of the destroyed tree, so its reference is dropped as well; a late
// SetRewardSecondsLeft then returns at once.
void SimulatedAdViews::CloseFullscreen() {
    DestroyNode(fullscreen);
    rewardText.Reset();
}

// Replaces any banner already shown. The background strip spans the screen's width, while only the
// 960-wide creative in its middle carries the button, so taps beside it don't count as clicks.
void SimulatedAdViews::ShowBanner(const AdInfo& ad, engine::Color background, std::function<void()> onClick) {
    HideBanner();
    engine::ActivationBatch batch;
    engine::Node& root = CanvasRoot("SimulatedBanner", kBannerSortOrder);
    engine::Node& strip = UiNode(root, "Background", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150});
    AddImage(strip, background);
    engine::Node& creative = UiNode(strip, "Creative", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {960, 150});
    AddImage(creative, engine::Color::Hex(0xF5F6FA));
    AddButton(creative, "SimulatedAdMediation.ClickBanner", std::move(onClick));
    AddLabel(creative, "Test banner from " + ad.networkName, 40, engine::Color::Black());
    banner = root;
}

void SimulatedAdViews::HideBanner() { DestroyNode(banner); }

}  // namespace publisher
