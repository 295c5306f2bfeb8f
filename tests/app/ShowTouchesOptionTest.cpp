// The --show-touches option: a flag, off unless given, that takes no value; the game scene draws
// the pointer's cursor exactly when it was given.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"
#include "app/Launcher.h"
#include "app/scenes/HudBuilder.h"
#include "engine/ui/Image.h"
#include "game/frame/SceneNames.h"
#include "game/GameTestScene.h"

using skyroutes::AppOptions;

namespace {

// The option is tested in two halves: argument lists are parsed for the flag, and the game scene
// is loaded with the flag on and off to see whether the cursor's image is enabled. The scene half
// sets the static HudBuilder::showTouches itself and does not go through AppOptions.
class ShowTouchesScene : public skyroutes::test::GameTest {};

}  // namespace

TEST(ShowTouchesOption, IsOffUnlessGivenAndTakesNoValue) {
    const struct {
        std::vector<std::string_view> args;
        bool parsed;
        // Compared only when parsing succeeds, so its value in the "=1" case has no effect.
        bool shown;
    } cases[] = {{{"--headless"}, true, false}, {{"--show-touches", "--headless"}, true, true}, {{"--show-touches=1"}, false, false}};
    for (const auto& c : cases) {
        std::string error;
        const std::optional<AppOptions> options = AppOptions::Parse(c.args, error);
        ASSERT_EQ(options.has_value(), c.parsed) << c.args.front();
        if (options) {
            EXPECT_EQ(options->showTouches, c.shown) << c.args.front();
        } else {
            EXPECT_NE(error.find("--show-touches"), std::string::npos) << error;
        }
    }
}

TEST_F(ShowTouchesScene, TheCursorIsDrawnOnlyWhenAskedFor) {
    skyroutes::Launcher::RegisterScenes(app);
    for (const bool shown : {true, false}) {
        // Set ahead of the load that builds the scene. The cursor's node must exist in both
        // passes; only its image is switched off.
        skyroutes::HudBuilder::showTouches = shown;
        app.Scenes().LoadScene(skyroutes::scenes::kGame);
        app.Step(0.0f);
        const engine::Image* cursor = app.Scenes().Find("Canvas/InputArea/Cursor")->GetComponent<engine::Image>();
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor->Enabled(), shown);
    }
}
