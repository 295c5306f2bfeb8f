// BarChart: bars and labels as child nodes of a plot area inset from the node's rect.
#include "engine/ui/BarChart.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

// A node of `parent` spanning the anchors from `min` to `max`, grown by `size` round them.
Node& Anchored(Node& parent, std::string name, Vec2 min, Vec2 max, Vec2 offset, Vec2 size) {
    Node& node = parent.CreateChild(std::move(name));
    RectData& rect = node.EnsureRect();
    rect.anchorMin = min;
    rect.anchorMax = max;
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return node;
}

}  // namespace

std::int64_t BarChart::AxisTop(std::int64_t largest) {
    static constexpr std::int64_t kSteps[] = {2, 4, 6, 8, 10};
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 10;
    for (std::int64_t scale = 1;; scale *= 10) {
        for (const std::int64_t step : kSteps)
            if (step * scale >= largest) return step * scale;
        if (scale > kLimit / 10) return largest;
    }
}

Image* BarChart::Bar(std::size_t index) const { return index < bars.size() ? bars[index].Get() : nullptr; }

void BarChart::SetValues(const std::vector<std::int64_t>& values, const std::vector<std::string>& labels) {
    if (!plot) Build();
    Reshape(values.size());
    std::int64_t largest = 0;
    for (const std::int64_t value : values) largest = std::max(largest, value);
    top = AxisTop(largest);
    const float slot = values.empty() ? 0.0f : 1.0f / static_cast<float>(values.size());
    const int every = std::max(labelEvery, 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float height = static_cast<float>(std::max<std::int64_t>(values[i], 0)) / static_cast<float>(top);
        const float left = slot * (static_cast<float>(i) + barGap / 2.0f);
        RectData& bar = bars[i]->GetNode().EnsureRect();
        bar.anchorMin = {left, 0.0f};
        bar.anchorMax = {left + slot * (1.0f - barGap), height};
        bars[i]->color = barColor;
        Text& label = *barLabels[i];
        RectData& at = label.GetNode().EnsureRect();
        at.anchorMin = at.anchorMax = {slot * (static_cast<float>(i) + 0.5f), 0.0f};
        const bool labelled = (values.size() - 1 - i) % static_cast<std::size_t>(every) == 0;
        label.SetText(labelled && i < labels.size() ? labels[i] : std::string());
    }
    PlaceLabels();
    for (int line = 0; line < kGridlines; ++line)
        axisLabels[static_cast<std::size_t>(line)]->SetText(Format(top * line / (kGridlines - 1)));
}

// The plot takes the rect less the value axis at the left, the labels at the foot and the inset.
void BarChart::Build() {
    plot = Anchored(GetNode(), "Plot", {0.0f, 0.0f}, {1.0f, 1.0f},
                    {(valueAxisWidth - rightInset) / 2.0f, labelHeight / 2.0f}, {-valueAxisWidth - rightInset, -labelHeight});
    for (int line = 0; line < kGridlines; ++line) {
        const float y = static_cast<float>(line) / (kGridlines - 1);
        Node& grid = Anchored(*plot, "Grid-" + std::to_string(line), {0.0f, y}, {1.0f, y}, {0.0f, 0.0f}, {0.0f, 2.0f});
        Image& gridLine = grid.AddComponent<Image>();
        gridLine.color = line == 0 ? labelColor : gridColor;
        gridLine.raycastTarget = false;
        Node& value = Anchored(*plot, "Value-" + std::to_string(line), {0.0f, y}, {0.0f, y},
                               {-valueAxisWidth / 2.0f, 0.0f}, {valueAxisWidth - 12.0f, labelSize * 1.4f});
        Text& text = value.AddComponent<Text>();
        text.fontSize = labelSize;
        text.wrap = false;
        text.alignment = TextAnchor::MiddleRight;
        text.color = labelColor;
        text.raycastTarget = false;
        axisLabels.push_back(text);
    }
}

// From the plot's left end to the right end of the inset is the room the labels take. From the
// last one back, a label moved in from the end keeps a gap from the one before, moving it too.
void BarChart::PlaceLabels() {
    if (!plot) return;
    const float plotWidth = UiLayout::LocalSize(*plot).x;
    const float room = std::max(plotWidth + rightInset, 0.0f);
    const float gap = labelSize * TextScale::Factor() / 2.0f;
    float limit = room;
    for (auto label = barLabels.rbegin(); label != barLabels.rend(); ++label) {
        Node& node = (*label)->GetNode();
        if (!node.ActiveSelf()) continue;
        RectData& rect = node.EnsureRect();
        const float width = std::min((*label)->PreferredWidth(), room);
        const float centre = rect.anchorMin.x * plotWidth;
        const float placed = std::max(std::min(centre, limit - width / 2.0f), width / 2.0f);
        rect.sizeDelta.x = width;
        rect.anchoredPosition.x = placed - centre;
        if (width > 0.0f) limit = placed - width / 2.0f - gap;
    }
}

void BarChart::Reshape(std::size_t count) {
    while (bars.size() < count) {
        const std::string index = std::to_string(bars.size());
        Image& bar = Anchored(*plot, "Bar-" + index, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f})
                         .AddComponent<Image>();
        bar.raycastTarget = false;
        bars.push_back(bar);
        // A label under every few bars, the chart's owner picks how few; PlaceLabels sizes its box.
        Node& labelNode = Anchored(*plot, "Label-" + index, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, -labelHeight / 2.0f},
                                   {0.0f, labelHeight});
        Text& label = labelNode.AddComponent<Text>();
        label.fontSize = labelSize;
        label.alignment = TextAnchor::MiddleCenter;
        label.wrap = false;
        label.color = labelColor;
        label.raycastTarget = false;
        barLabels.push_back(label);
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars[i]->GetNode().SetActive(i < count);
        barLabels[i]->GetNode().SetActive(i < count);
    }
}

std::string BarChart::Format(std::int64_t value) const { return format ? format(value) : std::to_string(value); }

}  // namespace engine
