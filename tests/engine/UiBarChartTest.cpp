// Tests of engine::BarChart: the axis top, bars in proportion to their values inside the plot
// left by the axis and the labels, and the labels it shows.
#include "engine/ui/BarChart.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

TEST(BarChart, TheAxisTopIsTheNextEvenRoundNumberAtOrAboveTheLargestValue) {
    const struct {
        std::int64_t largest, top;
    } cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 4}, {7, 8}, {9, 10}, {11, 20}, {41, 60}, {100, 100}, {101, 200},
                 {8001, 10000}, {1234567, 2000000}};
    for (const auto& c : cases) EXPECT_EQ(BarChart::AxisTop(c.largest), c.top) << c.largest;
}

class BarChartScene : public UiTestScene {
protected:
    ~BarChartScene() override { TextScale::Set(TextScale::kDefaultPercent); }

    // 1000 x 600 units: a plot of 786 x 544 beside the 150-unit axis and the 64-unit inset, over the
    // 56-unit labels.
    BarChart& chart = Box(canvas, "Chart", {{40.0f, 100.0f}, {1040.0f, 700.0f}}).AddComponent<BarChart>();

    UiRect BarRect(std::size_t index) const { return UiLayout::WorldRect(chart.Bar(index)->GetNode()); }
    std::vector<std::string> Shown(const char* prefix) const {
        std::vector<std::string> texts;
        for (const auto& child : chart.GetNode().Child(0)->Children())
            if (child->ActiveSelf() && child->Name().starts_with(prefix))
                texts.push_back(child->GetComponent<Text>()->GetText());
        return texts;
    }
};

TEST_F(BarChartScene, BarsRiseFromThePlotsFootInProportionAndEveryNthLabelShowsCountedFromTheLast) {
    chart.labelEvery = 2;
    chart.SetValues({0, 5, 10, -3, 1}, {"a", "b", "c", "d", "e"});
    EXPECT_EQ(chart.Top(), 10);
    const float foot = 100.0f + chart.labelHeight;
    const float plotHeight = 600.0f - chart.labelHeight;
    const float slot = (1000.0f - chart.valueAxisWidth - chart.rightInset) / 5.0f;
    EXPECT_FLOAT_EQ(BarRect(2).min.y, foot);
    EXPECT_FLOAT_EQ(BarRect(2).max.y, foot + plotHeight);
    EXPECT_FLOAT_EQ(BarRect(1).Height(), plotHeight / 2.0f);
    EXPECT_FLOAT_EQ(BarRect(0).Height(), 0.0f);
    EXPECT_FLOAT_EQ(BarRect(3).Height(), 0.0f);
    EXPECT_NEAR(BarRect(2).min.x, 40.0f + chart.valueAxisWidth + slot * (2.0f + chart.barGap / 2.0f), 0.01f);
    EXPECT_NEAR(BarRect(2).Width(), slot * (1.0f - chart.barGap), 0.01f);
    EXPECT_EQ(Shown("Label-"), (std::vector<std::string>{"a", "", "c", "", "e"}));
    EXPECT_EQ(Shown("Value-"), (std::vector<std::string>{"0", "5", "10"}));
}

TEST_F(BarChartScene, FewerValuesLaterHideTheBarsLeftOverAndReshapeTheRest) {
    chart.format = [](std::int64_t value) { return std::to_string(value) + " c"; };
    chart.labelEvery = 2;
    chart.SetValues({1, 2, 3, 4, 5}, {});
    chart.SetValues({30, 60}, {"x", "y"});
    EXPECT_EQ(chart.Top(), 60);
    std::size_t active = 0;
    for (std::size_t i = 0; i < chart.BarCount(); ++i) active += chart.Bar(i)->GetNode().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 2u);
    EXPECT_FLOAT_EQ(BarRect(0).Height() * 2.0f, BarRect(1).Height());
    EXPECT_EQ(Shown("Label-"), (std::vector<std::string>{"", "y"}));
    EXPECT_EQ(Shown("Value-"), (std::vector<std::string>{"0 c", "30 c", "60 c"}));
}

// The labels of a month of days, the last at the plot's right end: each one's text fits its box, the
// box lies inside the chart clear of the one before, and one with room is centred under its bar.
TEST_F(BarChartScene, EveryLabelLiesInsideTheChartAndUnderItsBarWhereThereIsRoomAtEveryTextSize) {
    chart.labelEvery = 10;
    const std::vector<std::int64_t> values(30, 1);
    std::vector<std::string> labels;
    for (int day = 1; day <= 30; ++day) labels.push_back(std::to_string(day) + " DEC");
    for (const int percent : {100, 150, 200}) {
        SCOPED_TRACE(percent);
        TextScale::Set(percent);
        chart.SetValues(values, labels);
        Frames();
        const UiRect frame = UiLayout::WorldRect(chart.GetNode());
        float before = frame.min.x;
        for (const std::size_t i : {9u, 19u, 29u}) {
            const Text& label = *chart.GetNode().Child(0)->Find("Label-" + std::to_string(i))->GetComponent<Text>();
            const UiRect box = UiLayout::WorldRect(label.GetNode());
            EXPECT_GE(box.Width(), label.Layout().Lines().at(0).width - 0.01f) << i;
            EXPECT_GE(box.min.x, frame.min.x) << i;
            EXPECT_LE(box.max.x, frame.max.x) << i;
            EXPECT_GT(box.min.x, before) << i << ": clear of the label before it";
            before = box.max.x;
            if (i == 19u && percent < 200) {  // at 200 % the last label, moved in, moves it too
                EXPECT_NEAR((box.min.x + box.max.x) / 2.0f, (BarRect(i).min.x + BarRect(i).max.x) / 2.0f, 0.01f);
            }
        }
    }
}

}  // namespace
}  // namespace engine
