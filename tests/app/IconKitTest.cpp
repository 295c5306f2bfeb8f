// The game's icons: each is the glyph the icon font's own CSS gives its name, the font has it and
// draws it; a run whose icon font is missing says so and builds and runs the game all the same.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/scenes/GameScene.h"
#include "app/scenes/IconKit.h"
#include "app/templates/Templates.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Icon.h"
#include "game/frame/SceneNames.h"

using namespace skyroutes;

namespace {

constexpr const char* kCss = "/usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css";

// The code point the CSS gives `name` ("\e539" in its ::before content), or 0 when it names none.
char32_t CssCodePoint(const std::string& css, const std::string& name) {
    const std::regex rule("\\.material-icons\\." + name + ":before \\{\\s*content: \"\\\\([0-9a-f]+)\"");
    std::smatch found;
    return std::regex_search(css, found, rule) ? static_cast<char32_t>(std::stoul(found[1].str(), nullptr, 16)) : 0;
}

std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class IconFont : public ::testing::Test {
protected:
    ~IconFont() override { engine::FontLibrary::UnregisterAll(); }
};

}  // namespace

TEST_F(IconFont, EveryIconIsTheGlyphTheFontsCssNamesAndTheFontDrawsIt) {
    const std::string css = ReadFile(kCss);
    ASSERT_FALSE(css.empty()) << kCss << " is installed by scripts/install-deps.sh";
    ASSERT_TRUE(icon::RegisterFont());
    const auto face = engine::FontLibrary::Find(icon::kFont);
    ASSERT_NE(face, nullptr);
    for (const icon::Glyph& glyph : icon::All()) {
        SCOPED_TRACE(glyph.name);
        EXPECT_EQ(glyph.codePoint, CssCodePoint(css, glyph.name));
        EXPECT_TRUE(face->HasGlyph(glyph.codePoint));
        const engine::Font::Bitmap bitmap = face->Rasterize(glyph.codePoint, icon::SizeOf(icon::Role::Hud));
        int covered = 0;
        for (const std::uint8_t c : bitmap.coverage) covered += c > 128 ? 1 : 0;
        EXPECT_GT(covered, bitmap.width * bitmap.height / 10) << "a picture, not a blank";
        EXPECT_LE(bitmap.width, 64);
    }
}

TEST_F(IconFont, AMissingIconFontIsLoggedAndTheGameStillBuildsAndRuns) {
    engine::Application app;
    engine::Log::ClearRecent();
    EXPECT_FALSE(engine::FontLibrary::Register(icon::kFont, "/nonexistent/MaterialIcons-Regular.ttf",
                                               "No Such Icon Family"));
    EXPECT_TRUE(engine::Log::Contains("FontLibrary: [Material Icons] not found"));
    RegisterTemplates();
    app.Scenes().Register(scenes::kGame, GameScene::Build);
    app.Scenes().LoadScene(scenes::kGame);
    app.Advance(3.0, 1.0f / 60.0f);
    engine::Node* canvas = app.Scenes().ActiveScene().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetComponentInChildren<engine::Icon>(true), nullptr) << "the HUD keeps its icons, undrawn";
    engine::Resources::UnregisterAll();
}
