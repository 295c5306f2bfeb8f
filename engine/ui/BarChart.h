// BarChart: a bar plot drawn in its node's rect: one bar per value rising from the foot of the
// plot, the value axis at the left with gridlines at zero, half and the top, and a label under
// the last bar and every `labelEvery`-th one before it (the latest is the one read first). It makes its child nodes when first given values and reshapes them
// on later ones; everything is placed by anchors, so it follows its rect at any screen size. Each
// label's box is as wide as its text at the present text size, centred under its bar unless that
// would run it past the plot's ends or into the next label, where it is moved in just far enough.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Image;
class Node;
class Text;

class BarChart : public Component {
public:
    Color barColor = Color::White();
    Color gridColor = Color::White().WithAlpha(0.25f);
    Color labelColor = Color::White();
    float labelSize = 36.0f;
    float valueAxisWidth = 150.0f;  // room at the left for the values of the gridlines
    float labelHeight = 56.0f;      // room at the foot for the bars' labels
    float rightInset = 64.0f;       // room at the right for half the last bar's label
    float barGap = 0.2f;            // the share of each bar's slot left empty
    int labelEvery = 1;
    // How a value of the axis is written; plain decimal unless set.
    std::function<std::string(std::int64_t)> format;

    // `labels` has one entry per value (missing ones show nothing); negative values show as 0.
    void SetValues(const std::vector<std::int64_t>& values, const std::vector<std::string>& labels);

    // The top of the value axis for a largest value: 2, 4, 6, 8 or 10 times a power of ten at or
    // above it, so that the half-way gridline is a whole number too.
    static std::int64_t AxisTop(std::int64_t largest);

    std::int64_t Top() const { return top; }
    std::size_t BarCount() const { return bars.size(); }
    // The bar of one value, for its look in tests and tools.
    Image* Bar(std::size_t index) const;

    // The text size or the chart's width may have changed since the labels were placed.
    void Update() override { PlaceLabels(); }

private:
    static constexpr int kGridlines = 3;

    void Build();
    void Reshape(std::size_t count);
    void PlaceLabels();
    std::string Format(std::int64_t value) const;

    std::int64_t top = 0;
    Ref<Node> plot;
    std::vector<Ref<Image>> bars;
    std::vector<Ref<Text>> barLabels;
    std::vector<Ref<Text>> axisLabels;
};

}  // namespace engine
