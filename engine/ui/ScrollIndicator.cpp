/*
 * Shows a scroll view's position with a bar and two edge fades. On builds the nodes once; Refresh
 * then takes sizes and scroll distance from the layout, Measure turns them into thumb geometry and
 * fade alphas without touching a node, and Show writes those to the tree. Without a scroll view or
 * content, Refresh hides both bar and fades.
 */
#include "engine/ui/ScrollIndicator.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FadeTexture.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

// A child of `parent` spanning its width, `height` tall, hung from its top edge (or stood on its
// bottom one).
Node& EdgeStrip(Node& parent, std::string name, bool top) {
    Node& node = parent.CreateChild(std::move(name));
    RectData& rect = node.EnsureRect();
    const float edge = top ? 1.0f : 0.0f;
    rect.anchorMin = {0.0f, edge};
    rect.anchorMax = {1.0f, edge};
    // The pivot sits on the anchored edge, so a strip that gets taller grows inward from it.
    rect.pivot = {0.5f, edge};
    rect.sizeDelta = {0.0f, 0.0f};
    return node;
}

Image& AddLook(Node& node, Color color, const char* sprite) {
    Image& image = node.AddComponent<Image>();
    image.color = color;
    image.sprite = sprite;
    // Left out of pointer hits, so touches reach the list beneath.
    image.raycastTarget = false;
    return image;
}

// Alpha of a fade with `beyond` units of content past its edge: none while nothing lies there.
float FadeAlpha(float beyond, float fadeLength) {
    if (beyond <= ScrollIndicator::kFitSlack) return 0.0f;
    // With a fade length of 80, 20 units of hidden content give an alpha of 0.25, so the fade
    // grows in smoothly as the list moves.
    return fadeLength > 0.0f ? Clamp01(beyond / fadeLength) : 1.0f;
}

}  // namespace

ScrollIndicator::Indication ScrollIndicator::Measure(float view, float content, float scrolled, float track,
                                                     float fadeLength) {
    Indication shown;
    const float hidden = content - view;
    if (view <= 0.0f || hidden <= kFitSlack) return shown;
    // A list pulled past its ends would otherwise push the thumb out of the track.
    scrolled = Clamp(scrolled, 0.0f, hidden);
    if (track > 0.0f) {
        shown.bar = true;
        // For a view of 400, content of 1600 and a track of 400, the thumb is 100 long if
        // kMinThumb allows; scrolled 600 of the hidden 1200, its top lies 150 down. The outer min
        // lets a track shorter than kMinThumb be filled, not overrun.
        shown.thumbLength = std::min(track, std::max(kMinThumb, track * view / content));
        shown.thumbTop = (track - shown.thumbLength) * scrolled / hidden;
    }
    shown.topFade = FadeAlpha(scrolled, fadeLength);
    shown.bottomFade = FadeAlpha(hidden - scrolled, fadeLength);
    return shown;
}

ScrollIndicator& ScrollIndicator::On(ScrollRect& scroll, const Look& look) {
    Node& viewport = scroll.ViewportNode();
    if (!viewport.Parent()) Log::Warning("ScrollIndicator: [" + viewport.Name() + "] is a root, its indicator lies inside its clip");
    // A sibling of the viewport rather than a child, so the viewport's clip does not cut the
    // indicator.
    Node& overlay = viewport.Parent() ? viewport.Parent()->CreateChild(viewport.Name() + "Indicator")
                                      : viewport.CreateChild("Indicator");
    if (viewport.Parent()) overlay.SetSiblingIndex(viewport.SiblingIndex() + 1);
    ScrollIndicator& indicator = overlay.AddComponent<ScrollIndicator>();
    indicator.scroll = scroll;
    indicator.fadeLength = look.fadeLength;
    indicator.topFade = AddLook(EdgeStrip(overlay, "TopFade", true), look.fade, FadeTexture::kOpaqueTop);
    indicator.bottomFade = AddLook(EdgeStrip(overlay, "BottomFade", false), look.fade, FadeTexture::kOpaqueBottom);

    Node& track = overlay.CreateChild("Track");
    RectData& trackRect = track.EnsureRect();
    trackRect.anchorMin = {1.0f, 0.0f};
    trackRect.anchorMax = {1.0f, 1.0f};
    trackRect.anchoredPosition = {look.barOffset, 0.0f};
    // The anchors stretch the track over the overlay's height and the negative delta shortens it:
    // an inset of 10 in a height of 400 leaves 380.
    trackRect.sizeDelta = {look.barWidth, -2.0f * look.barInset};
    AddLook(track, look.track, "rounded");
    Node& thumb = EdgeStrip(track, "Thumb", true);
    AddLook(thumb, look.thumb, "rounded");
    indicator.track = track;
    indicator.thumb = thumb;
    indicator.Refresh();
    return indicator;
}

void ScrollIndicator::Refresh() {
    if (!scroll || !scroll->content) {
        Show({}, 0.0f);
        return;
    }
    const Node& viewport = scroll->ViewportNode();
    FollowViewport(viewport);
    // In the viewport's own units, which the indicator's node shares.
    const float scale = UiLayout::CanvasScale(viewport).y;
    // Without a usable scale the divisions below have no meaning, so the last look stays.
    if (scale <= 0.0f) return;
    const float view = UiLayout::LocalSize(viewport).y;
    const UiRect body = UiLayout::WorldRect(*scroll->content);
    const float content = body.Height() / scale;
    // World y grows upward, so content that has scrolled up has its top above the viewport's, and
    // the gap is the distance scrolled.
    const float scrolled = (body.max.y - UiLayout::WorldRect(viewport).max.y) / scale;
    const float trackLength = track ? UiLayout::LocalSize(*track).y : 0.0f;
    // Capped at a quarter of the view, so the two fades together cover at most half of it.
    const float fadeHeight = std::min(fadeLength, view * 0.25f);
    Show(Measure(view, content, scrolled, trackLength, fadeHeight), fadeHeight);
}

// Its own node lies over the viewport's rect, however the viewport is resized or moved.
void ScrollIndicator::FollowViewport(const Node& viewport) {
    Node& self = GetNode();
    if (self.Parent() == &viewport || !viewport.Rect()) return;  // inside it, a rect that spans it
    // The rect can be copied whole because both nodes hang from the same parent, so the anchors
    // resolve against the same area.
    self.EnsureRect() = *viewport.Rect();
    if (self.LocalScale() != viewport.LocalScale()) self.SetLocalScale(viewport.LocalScale());
}

void ScrollIndicator::Show(const Indication& shown, float fadeHeight) {
    // Compared first, so SetActive is called only on a change although refreshes repeat.
    if (track && track->ActiveSelf() != shown.bar) track->SetActive(shown.bar);
    if (thumb && shown.bar) {
        RectData& rect = thumb->EnsureRect();
        // Measured downward from the track's top, while y grows upward, hence the sign.
        rect.anchoredPosition.y = -shown.thumbTop;
        rect.sizeDelta.y = shown.thumbLength;
    }
    ShowFade(topFade.Get(), shown.topFade, fadeHeight);
    ShowFade(bottomFade.Get(), shown.bottomFade, fadeHeight);
}

void ScrollIndicator::ShowFade(Image* fade, float alpha, float height) {
    if (!fade) return;
    Node& node = fade->GetNode();
    if (node.ActiveSelf() != (alpha > 0.0f)) node.SetActive(alpha > 0.0f);
    fade->SetAlpha(alpha);
    node.EnsureRect().sizeDelta.y = height;
}

}  // namespace engine
