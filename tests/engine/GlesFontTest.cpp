// DejaVu Sans as the UI's font metrics: proportional advances, wrapping and link taps that fall
// where the drawer puts the glyphs; files that are no font load as nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "UiTestScene.h"
#include "engine/render/Font.h"
#include "engine/render/FontFamily.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {
TextLayout LayOut(const std::string& text, float width, bool wrap = true, bool bold = false) {
    TextRun run;
    run.text = text;
    run.bold = bold;
    TextSettings settings;
    settings.fontSize = 40.0f;
    settings.wrap = wrap;
    return TextLayout::Build({run}, settings, {width, 400.0f}, *FontFamily::DejaVuSans());
}

float LineWidth(const std::string& text, bool bold = false) { return LayOut(text, 1e6f, false, bold).Lines()[0].width; }
}  // namespace

TEST(GlesFont, FilesThatAreNoFontLoadAsNothing) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "gles-font-files";
    std::filesystem::create_directories(folder);
    const struct {
        const char* name;
        std::string content;  // no file at all when empty and not named "empty"
    } cases[] = {{"missing.ttf", ""}, {"empty.ttf", ""}, {"short.ttf", "x"}, {"text.ttf", "not a font, just words"}};
    for (const auto& c : cases) {
        const std::filesystem::path file = folder / c.name;
        std::filesystem::remove(file);
        if (!c.content.empty() || std::string(c.name) == "empty.ttf") std::ofstream(file) << c.content;
        EXPECT_EQ(Font::Load(file), nullptr) << c.name;
    }
    EXPECT_EQ(Font::Load(folder), nullptr) << "a folder";
}

TEST(GlesFont, AStringGrowsWiderWithEveryCharacter) {
    ASSERT_NE(FontFamily::DejaVuSans(), nullptr);
    const std::string text = "Skyroutes, Paris - Tokyo";
    float previous = 0.0f;
    for (std::size_t length = 1; length <= text.size(); ++length) {
        const float width = LineWidth(text.substr(0, length));
        EXPECT_GT(width, previous) << "at " << length << " characters";
        previous = width;
    }
    EXPECT_GT(LineWidth("WWWW"), 2.0f * LineWidth("iiii")) << "advances are the font's own, not a fixed share";
    EXPECT_GT(LineWidth("Tokyo", true), LineWidth("Tokyo")) << "bold runs measure with the bold face";
}

TEST(GlesFont, WrappingBreaksAtTheLastSpaceThatFits) {
    ASSERT_NE(FontFamily::DejaVuSans(), nullptr);
    const TextLayout layout = LayOut("alpha beta gamma", LineWidth("alpha beta") + 1.0f);
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_EQ(layout.Lines()[0].glyphCount, 10u);  // "alpha beta", the space it broke at dropped
    EXPECT_EQ(layout.Glyphs()[layout.Lines()[1].firstGlyph].codePoint, U'g');
}

class GlesFontLinks : public UiTestScene {
protected:
    GlesFontLinks() { FontMetrics::SetDefault(FontFamily::DejaVuSans()); }
    ~GlesFontLinks() override { FontMetrics::SetDefault(nullptr); }
};

// Narrow letters sit far left of where fixed-ratio metrics would put them; taps follow the font.
TEST_F(GlesFontLinks, ATapOnALinkHitsItWhereTheFontPlacesIt) {
    ASSERT_NE(FontFamily::DejaVuSans(), nullptr);
    Text& text = Box(canvas, "Label", {{0.0f, 0.0f}, {1000.0f, 100.0f}}).AddComponent<Text>();
    text.SetText("iiiiiiiiii <link=terms>terms</link>");
    const float linkStart = LineWidth("iiiiiiiiii ");
    const float y = 100.0f - FontFamily::DejaVuSans()->LineHeight(40.0f) * 0.5f;
    EXPECT_EQ(text.LinkAt({linkStart + 5.0f, y}), "terms");
    EXPECT_EQ(text.LinkAt({linkStart - 5.0f, y}), "");
}

}  // namespace engine
