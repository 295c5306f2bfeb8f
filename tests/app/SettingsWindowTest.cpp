// The real scene "Game"'s settings window: each new setting stored at once under its key and
// shown by word or shape, reduced motion handed to the engine, the choices read back by the next
// load, and a stored value out of range read as its default.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/tween/MotionSettings.h"
#include "engine/ui/Button.h"
#include "game/frame/SceneNames.h"
#include "game/frame/SettingsPanel.h"
#include "game/frame/StoreKeys.h"
#include "game/GameTestScene.h"

using namespace skyroutes;

namespace {

// The tests work the built game scene through its own buttons: Load builds the scene and waits for
// the cover, Press clicks a button by its handler's name, and ExpectShown compares the panel's
// words, knob and marks, and the engine's motion setting, with the expected choices. The choices
// live in store keys that outlast a scene load, so a second Load shows whether they are read back.
// The panel is looked up anew at each use, because a load replaces the scene's objects.
class SettingsWindow : public test::GameTest {
protected:
    SettingsWindow() {
        RegisterTemplates();
        Launcher::RegisterScenes(app);
        keys::tuto.Write(1);
    }
    ~SettingsWindow() override { engine::Resources::UnregisterAll(); }

    void Load() {
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Advance(1.5, 0.01f);  // the cover lifts
    }
    SettingsPanel& Panel() {
        SettingsPanel* found = nullptr;
        // Inactive nodes are searched too, and the first root that holds a panel wins.
        for (const auto& root : scene().Roots())
            if (!found) found = root->GetComponentInChildren<SettingsPanel>(true);
        // A fatal ASSERT needs a function that returns void, so this check is the non-fatal kind.
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Clicks the button bound to `handler` whose label holds `text`.
    void Press(const std::string& handler, const std::string& text = "") {
        std::vector<engine::Button*> all;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(all, false);
        for (engine::Button* button : all) {
            const auto names = button->HandlerNames();
            if (std::find(names.begin(), names.end(), handler) == names.end()) continue;
            // The text is matched against the node's name: "150" picks the text size button with
            // 150 in its name, while an empty text takes the first active button bound to the
            // handler.
            if (!text.empty() && button->GetNode().Name().find(text) == std::string::npos) continue;
            ASSERT_TRUE(button->Click()) << handler;
            app.Advance(0.1, 0.01f);
            return;
        }
        FAIL() << "no active button bound to " << handler << " " << text;
    }
    void ExpectShown(bool reduced, bool notices, int textSize) {
        SettingsPanel& panel = Panel();
        EXPECT_EQ(panel.reduceMotionSwitch->state->GetText(), reduced ? "ON" : "OFF");
        EXPECT_EQ(panel.landingNoticesSwitch->state->GetText(), notices ? "ON" : "OFF");
        EXPECT_EQ(panel.reduceMotionSwitch->knob->Rect()->anchoredPosition.x > 0.0f, reduced) << "the knob's side";
        // Every segment is checked, not just the chosen one: for 125, that segment must be marked
        // and all others unmarked.
        for (const SettingChoice::Segment& segment : panel.textSizeChoice->segments)
            EXPECT_EQ(segment.mark->ActiveSelf(), segment.value == textSize) << segment.value;
        EXPECT_EQ(engine::MotionSettings::Current().Reduced(), reduced);
    }
};

TEST_F(SettingsWindow, EachSettingIsStoredAtOnceShownByWordOrShapeAndReadBackByTheNextLoad) {
    Load();
    ExpectShown(false, true, 100);
    EXPECT_FALSE(Panel().backdrop->ActiveSelf());
    Press("SettingsPanel.OnPressSettingsButton");
    EXPECT_TRUE(Panel().backdrop->ActiveSelf()) << "the game is dimmed and held back while the window is open";
    Press("SettingsPanel.OnPressReduceMotionButton");
    Press("SettingsPanel.OnPressLandingNoticesButton");
    Press("SettingsPanel.OnPressTextSizeButton", "150");
    EXPECT_EQ(keys::reduceMotion.Read(), 1);
    EXPECT_EQ(keys::landingNotices.Read(), 0);
    EXPECT_EQ(keys::textSize.Read(), 150);
    ExpectShown(true, false, 150);

    Load();
    ExpectShown(true, false, 150);
    // This press starts from the stored 1 and so turns reduced motion off again, while the landing
    // notices, not pressed here, have to stay off.
    Press("SettingsPanel.OnPressSettingsButton");
    Press("SettingsPanel.OnPressReduceMotionButton");
    Press("SettingsPanel.OnPressTextSizeButton", "125");
    ExpectShown(false, false, 125);
    Press("SettingsPanel.CloseSettings");
    EXPECT_FALSE(Panel().isOpen);
    EXPECT_FALSE(Panel().backdrop->ActiveSelf());
}

// The values go straight to the keys, past the panel, so the load itself has to deal with them.
// The two switches have opposite defaults, so reading every bad value as off would fail on the
// notices.
TEST_F(SettingsWindow, AStoredSettingOutOfRangeReadsAsItsDefault) {
    keys::reduceMotion.Write(7);
    keys::landingNotices.Write(-1);
    keys::textSize.Write(90);
    Load();
    ExpectShown(false, true, 100);
}

}  // namespace
