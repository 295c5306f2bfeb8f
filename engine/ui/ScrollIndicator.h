// ScrollIndicator: shows that a vertical scroll view holds more than it shows. A thin rounded bar
// at the view's right edge, its thumb the visible share of the content where the view stands, and
// a soft fade over the content at each edge beyond which more of it lies, deepening over the first
// fade's length scrolled, so the player sees that a text goes on and that a list has more rows.
// While the content fits, none of it shows. It sits on a node just after the viewport among its
// siblings and keeps that node over the viewport's rect (so the bar may stand in a window's
// padding, outside the view's clip, beside the content rather than on it); nothing of it takes taps.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class ScrollIndicator : public Component {
public:
    static constexpr float kMinThumb = 48.0f;  // canvas units, so a long list's thumb stays in sight
    static constexpr float kFitSlack = 0.5f;   // canvas units of overflow that count as fitting

    // What shows for a view `view` units tall over `content` units whose top lies `scrolled` units
    // above the view's top, with a bar track `track` units long and fades `fadeLength` long.
    struct Indication {
        bool bar = false;
        float thumbTop = 0.0f;     // from the track's top
        float thumbLength = 0.0f;
        float topFade = 0.0f;      // alpha, 0 to 1
        float bottomFade = 0.0f;
    };
    static Indication Measure(float view, float content, float scrolled, float track, float fadeLength);

    struct Look {
        Color track;
        Color thumb;
        Color fade;                // what lies behind the content: the fades shade into it
        float barWidth = 10.0f;
        float barOffset = 0.0f;    // from the view's right edge to the bar's middle, outward
        float barInset = 12.0f;    // from the view's top and bottom to the ends of the track
        float fadeLength = 80.0f;  // at most a quarter of the view
    };
    // Builds the indicator's nodes just after `scroll`'s viewport, in its parent, and wires them.
    static ScrollIndicator& On(ScrollRect& scroll, const Look& look);

    Ref<ScrollRect> scroll;
    Ref<Node> track;  // holds the thumb
    Ref<Node> thumb;
    Ref<Image> topFade;
    Ref<Image> bottomFade;
    float fadeLength = 80.0f;

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    void FollowViewport(const Node& viewport);
    void Show(const Indication& shown, float fadeHeight);
    static void ShowFade(Image* fade, float alpha, float height);
};

}  // namespace engine
