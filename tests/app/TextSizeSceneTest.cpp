// The player's text size in the real scenes: a stored value that is not a choice plays at 100 %
// with a log line, and a size written while the game runs rearranges the HUD in the next frame.
#include <gtest/gtest.h>

#include "BadInputTest.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiLayout.h"

namespace skyroutes::test {
namespace {

class TextSizeScene : public BadInputTest {
protected:
    ~TextSizeScene() override { engine::TextScale::Set(engine::TextScale::kDefaultPercent); }
    engine::UiRect RectOf(const char* path) {
        engine::Node* node = app.Scenes().ActiveScene().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? engine::UiLayout::WorldRect(*node) : engine::UiRect{};
    }
};

TEST_F(TextSizeScene, AStoredSizeThatIsNoChoicePlaysAt100AndASizeWrittenInPlayShowsInTheNextFrame) {
    WriteStore({{{"text-size", 130}}});
    Launch();
    EXPECT_EQ(engine::TextScale::Percent(), 100);
    EXPECT_GE(LogLines("TextSize: [text-size] holds 130, not a text size, the text stays at 100 %"), 1) << LogText();

    const engine::UiRect restart = RectOf("Canvas/GamePanel/Restart");
    const engine::UiRect gear = RectOf("Canvas/GamePanel/SettingsSlot/SettingsButton");
    keys::textSize.Write(150);
    app.Step(kFrame);
    EXPECT_EQ(engine::TextScale::Percent(), 150);
    const engine::UiRect larger = RectOf("Canvas/GamePanel/Restart");
    EXPECT_FLOAT_EQ(larger.Width(), restart.Width() * 1.5f);
    EXPECT_LT(larger.max.y, gear.min.y) << "the restart button takes a row of its own under the gear";

    keys::textSize.Write(100);
    app.Step(kFrame);
    EXPECT_EQ(RectOf("Canvas/GamePanel/Restart"), restart);
}

}  // namespace
}  // namespace skyroutes::test
