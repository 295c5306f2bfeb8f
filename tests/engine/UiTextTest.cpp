// Tests of texts: rich-text runs, word wrapping and alignment with the fixed-ratio metrics (a
// 40-unit font is 20 wide a character and 48 tall a line), and the link under a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScalesWithText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextHeightFitter.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/TextWidthFitter.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

std::string Describe(const TextRun& run) {
    std::string out = run.text;
    if (run.bold) out += " +b";
    if (run.italic) out += " +i";
    if (run.size > 0.0f) out += " +size" + std::to_string(static_cast<int>(run.size));
    if (run.color) out += " +colour";
    if (!run.link.empty()) out += " +link:" + run.link;
    return out;
}

std::vector<std::string> Describe(const std::vector<TextRun>& runs) {
    std::vector<std::string> out;
    for (const TextRun& run : runs) out.push_back(Describe(run));
    return out;
}

TEST(UiText, MarkupSplitsIntoStyledRunsAndAnythingElseStaysAsTyped) {
    const struct {
        const char* markup;
        std::vector<std::string> runs;
    } cases[] = {
        {"plain", {"plain"}},
        {"a<b>b</b>c", {"a", "b +b", "c"}},
        {"<i><b>x</b></i>y", {"x +b +i", "y"}},
        {"<link=\"city:7\">Paris</link> and <link=rome>Rome</link>", {"Paris +link:city:7", " and ", "Rome +link:rome"}},
        {"<size=20>s</size><color=#FF000080>r</color><COLOR=red>n</color>", {"s +size20", "r +colour", "n +colour"}},
        {"<b>open to the end", {"open to the end +b"}},
        {"<b></b>", {}},
        {"1 < 2 and </b> stays", {"1 < 2 and </b> stays"}},
        {"<unknown>x<size=big>y</size>", {"<unknown>x<size=big>y</size>"}},
        {"<color=nonsense>x</color><link=>z", {"<color=nonsense>x</color><link=>z"}},
        {"<<b>x", {"<", "x +b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.markup)), c.runs) << c.markup;
    EXPECT_EQ(RichText::ParseColor("#FF000080"), Color(1, 0, 0, 128.0f / 255.0f));
}

// The text of each laid-out line, for checking where lines break.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::string text;
        for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g)
            utf8::Append(text, layout.Glyphs()[g].codePoint);
        out.push_back(text);
    }
    return out;
}

TEST(UiText, WordsWrapAtTheLastSpaceThatFitsAndLongWordsBreakWhereTheyOverflow) {
    const struct {
        const char* text;
        bool wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"hello world again", true, {"hello", "world", "again"}},  // ten characters fit a line
        {"abcde fghi", true, {"abcde fghi"}},  // exactly the width still fits
        {"abcdefghijklmnop", true, {"abcdefghij", "klmnop"}},
        {"a\n\nb", true, {"a", "", "b"}},
        {"héllo wörld åb", true, {"héllo", "wörld åb"}},
        {"hello world again", false, {"hello world again"}},
    };
    for (const auto& c : cases) {
        TextRun run;
        run.text = c.text;
        const TextLayout layout = TextLayout::Build({run}, {.fontSize = 40.0f, .wrap = c.wrap}, {200, 500});
        EXPECT_EQ(LineTexts(layout), c.lines) << c.text;
    }
}

// Ten characters fit a line of 200: balancing keeps the number of lines and evens them out.
TEST(UiText, ABalancedTextLeavesNoWordAloneOnItsLastLine) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"tap to buy a plane", {"tap to buy", "a plane"}},
        {"abc de fgh ij", {"abc de", "fgh ij"}},  // plain wrapping: "abc de fgh", "ij"
        {"one two", {"one two"}},               // one line stays one line
        {"a b c d e f g h i j k l m n", {"a b c d e", "f g h i j", "k l m n"}},
        {"abcdefghijklmnop", {"abcdefghij", "klmnop"}},  // a broken word is left as it breaks
    };
    for (const auto& c : cases) {
        TextRun run;
        run.text = c.text;
        const TextLayout layout = TextLayout::Build({run}, {.fontSize = 40.0f, .balanced = true}, {200, 500});
        EXPECT_EQ(LineTexts(layout), c.lines) << c.text;
    }
}

TEST(UiText, TheBlockIsAlignedInsideTheRectAndLinesStackFromTheTop) {
    TextRun run;
    run.text = "ab cd";
    const struct {
        TextAnchor alignment;
        UiRect firstGlyph;
    } cases[] = {
        {TextAnchor::UpperLeft, {{0, 452}, {20, 500}}},
        {TextAnchor::MiddleCenter, {{10, 250}, {30, 298}}},  // two lines of 48 in 500 leave 404, 202 above
        {TextAnchor::LowerRight, {{20, 48}, {40, 96}}},
    };
    for (const auto& c : cases) {
        TextSettings settings{.fontSize = 40.0f, .alignment = c.alignment};
        const TextLayout layout = TextLayout::Build({run}, settings, {60, 500});
        ASSERT_EQ(LineTexts(layout), (std::vector<std::string>{"ab", "cd"}));
        EXPECT_EQ(layout.Glyphs()[0].box, c.firstGlyph) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(layout.Lines()[1].top, c.firstGlyph.min.y);
    }
}

TEST(UiText, AShrinkingTextTakesTheLargestSizeThatFitsItsRectWithEveryWordWhole) {
    const struct {
        const char* text;
        Vec2 rect;
        float minFontSize;
        float size;  // drawn at
        std::size_t lines;
    } cases[] = {
        {"42", {150, 60}, 20, 40, 1},                 // fits as it is
        {"1999969408", {150, 60}, 20, 30, 1},         // ten characters of 15 across 150
        {"two words", {100, 100}, 10, 40, 2},         // two lines fit at full size
        {"two words", {100, 60}, 10, 25, 2},          // two lines of 30 fill the height
        {"2147483647", {150, 60}, 36, 36, 2},         // smaller than allowed: at the smallest size, broken
        {"2147483647", {150, 60}, 0, 40, 2},          // no smallest size: no shrinking
    };
    for (const auto& c : cases) {
        TextRun run;
        run.text = c.text;
        const TextLayout layout = TextLayout::Build({run}, {.fontSize = 40.0f, .minFontSize = c.minFontSize}, c.rect);
        ASSERT_FALSE(layout.Glyphs().empty()) << c.text;
        EXPECT_NEAR(layout.Glyphs()[0].size, c.size, 0.2f) << c.text << " in " << c.rect.x << "x" << c.rect.y;
        EXPECT_EQ(layout.Lines().size(), c.lines) << c.text << " in " << c.rect.x << "x" << c.rect.y;
    }
}

TEST(UiText, ALargerSizeTagMakesItsLineTaller) {
    TextSettings settings{.fontSize = 40.0f, .lineSpacing = 1.5f};
    const TextLayout layout = TextLayout::Build(RichText::Parse("a<size=80>B</size>\nc"), settings, {500, 500});
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_FLOAT_EQ(layout.Lines()[0].height, 96.0f * 1.5f);
    EXPECT_FLOAT_EQ(layout.Lines()[1].height, 48.0f * 1.5f);
    EXPECT_FLOAT_EQ(layout.Glyphs()[1].box.Width(), 40.0f);
}

class UiTextLabel : public UiTestScene {};

TEST_F(UiTextLabel, ItsPreferredHeightCountsTheLinesItWrapsInto) {
    Text& text = Box(canvas, "label", {{0, 0}, {200, 10}}).AddComponent<Text>();
    text.SetText("hello world again");
    text.lineSpacing = 1.25f;
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 3 * 48.0f * 1.25f);
}

TEST_F(UiTextLabel, ItsPreferredWidthIsItsWidestLineAndAFitterKeepsTheRectThatWide) {
    Node& node = Box(canvas, "label", {{0, 0}, {60, 50}});
    Text& text = node.AddComponent<Text>();
    TextWidthFitter& fitter = node.AddComponent<TextWidthFitter>();
    fitter.padding = 5.0f;
    const struct {
        const char* text;
        float fontSize;
        float width;
    } cases[] = {{"LONDON", 40.0f, 6 * 20.0f},       {"RIO DE JANEIRO", 40.0f, 14 * 20.0f},
                 {"RIO DE JANEIRO", 20.0f, 14 * 10.0f}, {"ab\nabcd", 20.0f, 4 * 10.0f},
                 {"<b>x</b>yz", 40.0f, 3 * 20.0f}};
    for (const auto& c : cases) {
        text.SetText(c.text);
        text.fontSize = c.fontSize;
        EXPECT_FLOAT_EQ(text.PreferredWidth(), c.width) << c.text << " at " << c.fontSize;
        Frames();
        EXPECT_FLOAT_EQ(UiLayout::WorldRect(node).Width(), c.width + 10.0f) << c.text << " at " << c.fontSize;
    }
    text.minFontSize = 10.0f;  // a text that may shrink is measured at its own size (40) all the same
    text.SetText("LONDON");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 6 * 20.0f);
}

// The player's text size, put back after each test.
class UiTextScaled : public UiTestScene {
protected:
    ~UiTextScaled() override { TextScale::Set(TextScale::kDefaultPercent); }
};

TEST_F(UiTextScaled, EverySizeOfATextGrowsWithTheTextScaleAndItsMeasureFollowsAChange) {
    Node& node = Box(canvas, "label", {{0, 0}, {1000, 500}});
    Text& text = node.AddComponent<Text>();
    text.SetText("ab<size=20>c</size>");
    const float base = text.PreferredWidth();  // measured once at 100 %, then kept
    EXPECT_FLOAT_EQ(base, 2 * 20.0f + 10.0f);
    TextScale::Set(150);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), base * 1.5f);
    const TextLayout layout = text.Layout();
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_FLOAT_EQ(layout.Glyphs()[0].size, 60.0f);
    EXPECT_FLOAT_EQ(layout.Glyphs()[2].size, 30.0f);  // the tag's size scales too

    // A text that shrinks to fit stops at its smallest size times the scale: 36 becomes 54.
    text.SetText("1999969408");
    text.minFontSize = 36.0f;
    node.EnsureRect().sizeDelta = {150.0f, 60.0f};
    EXPECT_FLOAT_EQ(text.Layout().Glyphs()[0].size, 54.0f);
}

TEST_F(UiTextScaled, AScaleOutOfRangeIsRefusedAndTheLastOneStays) {
    TextScale::Set(125);
    for (int percent : {0, -100, TextScale::kSmallestPercent - 1, TextScale::kLargestPercent + 1}) {
        TextScale::Set(percent);
        EXPECT_EQ(TextScale::Percent(), 125) << percent;
    }
}

TEST_F(UiTextScaled, ABoxThatScalesWithTextFollowsTheScaleOnTheAxesItIsToldInTheNextFrame) {
    const struct {
        ScalesWithText::Axes axes;
        Vec2 at150;
    } cases[] = {{ScalesWithText::Axes::Both, {300, 75}},
                 {ScalesWithText::Axes::Width, {300, 50}},
                 {ScalesWithText::Axes::Height, {200, 75}}};
    for (const auto& c : cases) {
        TextScale::Set(100);
        Node& node = Box(canvas, "box", {{0, 0}, {200, 50}});
        ScalesWithText::On(node, c.axes);
        Frames();
        EXPECT_EQ(node.EnsureRect().sizeDelta, Vec2(200, 50));
        TextScale::Set(150);
        Frames();
        EXPECT_EQ(node.EnsureRect().sizeDelta, c.at150) << static_cast<int>(c.axes);
        TextScale::Set(100);
        Frames();
        EXPECT_EQ(node.EnsureRect().sizeDelta, Vec2(200, 50)) << static_cast<int>(c.axes);
    }

    // A box laid out anew at the larger sizes, in between interpolated, beyond the last held.
    Node& keyed = Box(canvas, "keyed", {{10, 20}, {110, 120}});
    ScalesWithText::On(keyed, ScalesWithText::Axes::Neither).SizeAt(1.5f, {200, 100}).PositionAt(1.5f, {10, -80});
    const struct {
        int percent;
        Vec2 size, position;
    } steps[] = {{100, {100, 100}, {10, 20}}, {125, {150, 100}, {10, -30}}, {150, {200, 100}, {10, -80}},
                 {200, {200, 100}, {10, -80}}, {100, {100, 100}, {10, 20}}};
    for (const auto& step : steps) {
        TextScale::Set(step.percent);
        Frames();
        EXPECT_EQ(keyed.EnsureRect().sizeDelta, step.size) << step.percent;
        EXPECT_EQ(keyed.EnsureRect().anchoredPosition, step.position) << step.percent;
    }
}

TEST_F(UiTextScaled, AHeightFitterKeepsARowAsTallAsItsTextWhateverTheTextAndTheScale) {
    Node& row = Box(canvas, "row", {{0, 0}, {400, 10}});
    Text& text = Box(row, "label", {{0, 0}, {200, 10}}).AddComponent<Text>();
    TextHeightFitter& fitter = row.AddComponent<TextHeightFitter>();
    fitter.text = text;
    fitter.padding = 10.0f;
    fitter.minHeight = 80.0f;
    const struct {
        const char* text;
        int percent;
        float height;
    } cases[] = {
        {"short", 100, 80.0f},                        // one line of 48 and the padding: the least height
        {"hello world again", 100, 3 * 48.0f + 20.0f},  // three lines of ten characters
        {"hello world again", 150, 3 * 72.0f + 20.0f},  // six characters a line now, each word its own
        {"short", 150, 72.0f + 20.0f},
    };
    for (const auto& c : cases) {
        text.SetText(c.text);
        TextScale::Set(c.percent);
        Frames();
        EXPECT_FLOAT_EQ(row.EnsureRect().sizeDelta.y, c.height) << c.text << " at " << c.percent;
    }
}

TEST_F(UiTextLabel, ATapFindsTheLinkUnderItAndNothingBesideIt) {
    Text& text = Box(canvas, "label", {{100, 100}, {500, 300}}).AddComponent<Text>();
    text.SetText("Fly to <link=\"paris\">Paris</link> now, or to <link=rome>Rome</link>");
    // 20 characters a line: "Fly to Paris now, or" then "to Rome", lines 48 tall from y=300.
    const struct {
        Vec2 at;
        const char* link;
    } cases[] = {
        {{100 + 7 * 20 + 1, 290}, "paris"}, {{100 + 12 * 20 - 1, 260}, "paris"}, {{100 + 12 * 20 + 1, 290}, ""},
        {{100 + 3 * 20 + 5, 230}, "rome"},  {{100 + 1 * 20, 230}, ""},           {{100 + 8 * 20, 200}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(text.LinkAt(c.at), c.link) << c.at.x << "," << c.at.y;

    Screen::SetSize({540, 960});  // half the reference: canvas units are two pixels each
    EXPECT_EQ(text.LinkAtScreen({(100 + 8 * 20) / 2.0f, 290 / 2.0f}), "paris");
    text.richText = false;
    EXPECT_EQ(text.LinkAtScreen({(100 + 8 * 20) / 2.0f, 290 / 2.0f}), "");
    EXPECT_EQ(text.PlainText(), text.GetText());
}

}  // namespace
}  // namespace engine
