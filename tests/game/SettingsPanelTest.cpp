// The settings widget: folded at start, the gear's spin and the buttons' unfold and fold, and the
// sound and vibration switches with what they store, silence and start.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/frame/SettingsPanel.h"
#include "game/frame/StoreKeys.h"
#include "SoundTestScene.h"

using namespace skyroutes;
using engine::Node;
using engine::Vec2;

namespace {

// The settings widget is put together by hand under a slot node, then its press handlers are
// called directly and frames are stepped until its movements have ended. Build must come first in
// a test: it sets the panel that GearAngle, Turned and ExpectFolded read, and runs the first
// frame. The tests then compare places, scales, opacity and the gear's turning with the constants
// below. What the switches store is read back through a separate SQLite connection, so a value
// that only reached memory does not pass.
constexpr Vec2 kGearAt{0.0f, -60.0f};
constexpr Vec2 kSoundAt{0.0f, -340.0f};
constexpr Vec2 kVibrationAt{0.0f, -480.0f};
constexpr Vec2 kEntriesAt[] = {{-60.0f, -640.0f}, {-60.0f, -790.0f}};
constexpr float kEntryHeight = 120.0f;
constexpr float kButtonHeight = 150.0f;
constexpr float kFrame = 1.0f / 60.0f;

// The integer under `key` as a second connection to the store's file reads it; -1 when absent.
long long OnDisk(const std::filesystem::path& file, const std::string& key) {
    // Stays -1 as well when the file cannot be opened or the query fails, so neither is mistaken
    // for a stored 0 or 1.
    long long value = -1;
    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file, so this check cannot itself bring the store's
    // file into being.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            // The transient flag makes SQLite take its own copy of the key's text.
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int64(st, 0);
        }
        // Finalizing comes before closing, because sqlite3_close refuses to close a connection
        // that still has open statements. A null statement, left by a failed prepare, is accepted.
        sqlite3_finalize(st);
    }
    // Needed after a failed open too, since SQLite usually hands out a connection object even
    // then.
    sqlite3_close(db);
    return value;
}

class SettingsPanelTest : public test::SoundTest {
protected:
    // Runs before the test's body, so a setting written there ahead of Build already goes to the
    // file that OnDisk reads.
    SettingsPanelTest() {
        // This test reads the store's file, so the store must be the one in this test's folder.
        engine::Store::Main().Close();
        engine::Store::Main().Open(StoreFile());
    }

    static std::filesystem::path StoreFile() { return DataDir() / "prefs.sqlite"; }

    static Node& UiNode(Node& parent, const char* name, Vec2 at, float size) {
        Node& node = parent.CreateChild(name);
        node.EnsureRect().anchoredPosition = at;
        node.EnsureRect().sizeDelta = {size, size};
        return node;
    }

    SettingsPanel& Build() {
        {
            // The panel is added before its buttons exist and gets its references one by one. The
            // batch holds activation back until the block ends, so the panel wakes with all of
            // them set. The frame below must therefore stay outside the block.
            engine::ActivationBatch batch;
            AddSound(scene());
            Node& slot = scene().CreateNode("SettingsSlot");
            SettingsPanel& widget = slot.AddComponent<SettingsPanel>();
            Node& gear = UiNode(slot, "SettingsButton", kGearAt, 120.0f);
            widget.settingsButton = gear;
            widget.settingsIcon = UiNode(gear, "Icon", {0.0f, 0.0f}, 100.0f);
            widget.soundButton = UiNode(slot, "SoundButton", kSoundAt, kButtonHeight);
            widget.vibrationButton = UiNode(slot, "VibrationButton", kVibrationAt, kButtonHeight);
            widget.soundImg = widget.soundButton->AddComponent<engine::Image>();
            widget.vibrationImg = widget.vibrationButton->AddComponent<engine::Image>();
            for (const Vec2 at : kEntriesAt) {
                Node& entry = UiNode(slot, "Entry", at, kEntryHeight);
                // The entries keep the order of kEntriesAt; the test of the further entries
                // compares the two by index.
                widget.moreEntries.push_back({entry, entry.AddComponent<engine::CanvasGroup>()});
            }
            widget.soundSprites = {"sound-on", "sound-off"};
            widget.vibrationSprites = {"vibration-on", "vibration-off"};
            panel = widget;
        }
        app.Step(kFrame);
        return *panel;
    }

    // The gear's angle about its axis, -180 to 180.
    float GearAngle() const {
        // An angle of 350 is read as -10, so a small clockwise turn from rest comes out as a small
        // negative number.
        const float z = panel->settingsIcon->EulerAnglesWorld().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    // Degrees the gear turns over `seconds` of frames, counter-clockwise positive, whole turns kept.
    float Turned(float seconds) {
        float turned = 0.0f, last = GearAngle();
        for (float t = 0.0f; t < seconds; t += kFrame) {
            app.Step(kFrame);
            const float now = GearAngle();
            // The remainder takes the shorter way round: from 170 to -170 the difference is -340,
            // counted as +20. This holds only while the gear turns less than half a turn in a
            // frame. Summing these steps is what tells a full turn, -360, from no turn at all,
            // though both end at the same angle.
            turned += std::remainder(now - last, 360.0f);
            last = now;
        }
        return turned;
    }

    // Checks size and opacity only. The place is left to the tests, because it differs: kGearAt at
    // the start, but half the button's own height below the anchor after folding.
    void ExpectFolded() const {
        for (const Node* button : {panel->soundButton.Get(), panel->vibrationButton.Get()}) {
            EXPECT_EQ(button->LocalScale(), engine::Vec3(0.0f)) << button->Name();
            EXPECT_EQ(button->GetComponent<engine::Image>()->color.a, 0.0f) << button->Name();
        }
        for (const SettingsEntry& entry : panel->moreEntries) {
            EXPECT_EQ(entry.button->LocalScale(), engine::Vec3(0.0f));
            EXPECT_EQ(entry.group->alpha, 0.0f);
        }
    }

    engine::Ref<SettingsPanel> panel;
};

TEST_F(SettingsPanelTest, ItStartsFoldedOnTheGearAndOpensToItsPlacesWithOneFullTurn) {
    SettingsPanel& widget = Build();
    ExpectFolded();
    EXPECT_EQ(widget.soundButton->EnsureRect().anchoredPosition, kGearAt);
    EXPECT_EQ(widget.vibrationButton->EnsureRect().anchoredPosition, kGearAt);

    widget.OnPressSettingsButton();
    // Negative is clockwise, and half a second is enough for the unfolding to end. The places
    // below are compared exactly, so the movement has to finish on its target and not just near
    // it.
    EXPECT_NEAR(Turned(0.5f), -360.0f, 0.5f);
    EXPECT_TRUE(widget.isOpen);
    EXPECT_EQ(widget.soundButton->EnsureRect().anchoredPosition, kSoundAt);
    EXPECT_EQ(widget.vibrationButton->EnsureRect().anchoredPosition, kVibrationAt);
    for (const Node* button : {widget.soundButton.Get(), widget.vibrationButton.Get()}) {
        EXPECT_FLOAT_EQ(button->LocalScale().x, SettingsPanel::kOpenScale) << button->Name();
        EXPECT_FLOAT_EQ(button->GetComponent<engine::Image>()->color.a, 1.0f) << button->Name();
    }
}

// The ways to other screens sit on the gear with the two buttons, unfold to their own places
// beside them and fold back with them.
TEST_F(SettingsPanelTest, FurtherEntriesFoldUnfoldAndFoldAgainWithTheSoundAndVibrationButtons) {
    SettingsPanel& widget = Build();
    ExpectFolded();
    for (const SettingsEntry& entry : widget.moreEntries) EXPECT_EQ(entry.button->Rect()->anchoredPosition, kGearAt);

    widget.OnPressSettingsButton();
    app.Advance(0.5, kFrame);
    ASSERT_EQ(widget.moreEntries.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const SettingsEntry& entry = widget.moreEntries[i];
        EXPECT_EQ(entry.button->Rect()->anchoredPosition, kEntriesAt[i]) << i;
        EXPECT_FLOAT_EQ(entry.button->LocalScale().x, SettingsPanel::kOpenScale) << i;
        EXPECT_FLOAT_EQ(entry.group->alpha, 1.0f) << i;
    }
    EXPECT_EQ(widget.soundButton->Rect()->anchoredPosition, kSoundAt);

    widget.OnPressSettingsButton();
    app.Advance(0.5, kFrame);
    ExpectFolded();
    // Half of 120 gives -60, the same height as the gear; the larger sound and vibration buttons
    // end at -75 instead.
    for (const SettingsEntry& entry : widget.moreEntries)
        EXPECT_EQ(entry.button->Rect()->anchoredPosition, Vec2(0.0f, -kEntryHeight / 2.0f));
}

TEST_F(SettingsPanelTest, PressedTwiceQuicklyTheGearHeadsForMinus360ThenTurnsOnTo360AndTheButtonsEndFolded) {
    SettingsPanel& widget = Build();
    widget.OnPressSettingsButton();
    // Three frames only, so that the second press arrives while the gear is still on its way.
    const float opening = Turned(3 * kFrame);
    widget.OnPressSettingsButton();
    const float closing = Turned(0.5f);
    EXPECT_LT(opening, 0.0f);
    // Measured from rest, the gear ends at +360 wherever the second press caught it. Had it
    // reached -40 by then, the closing turn would be 400, and the sum is still 360.
    EXPECT_NEAR(opening + closing, 360.0f, 0.5f);
    EXPECT_FALSE(widget.isOpen);
    ExpectFolded();
    for (const Node* button : {widget.soundButton.Get(), widget.vibrationButton.Get()})
        EXPECT_EQ(button->Rect()->anchoredPosition, Vec2(0.0f, -kButtonHeight / 2.0f)) << button->Name();
}

TEST_F(SettingsPanelTest, SoundOffAtStartIsSilentUntilTheSoundButtonRestoresEachVolumeAndStartsTheMusic) {
    // Stored before Build, since the scene takes up the setting as it starts.
    keys::sound.Write(0);
    SettingsPanel& widget = Build();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Source(i).Volume(), 0.0f) << i;
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(widget.soundImg->sprite, "sound-off");

    widget.OnPressSoundButton();
    // Read straight after the press with no frame between, so the handler itself must have brought
    // the value to the file.
    EXPECT_EQ(OnDisk(StoreFile(), keys::sound.name), 1);
    EXPECT_TRUE(DataManager::instance->sound);
    const std::vector<Sound>& sounds = SoundManager::instance->sounds;
    // The table's volumes are 0.4, 0.9 and 0.7, so restoring one common volume to every source
    // would fail here.
    for (std::size_t i = 0; i < sounds.size(); ++i) EXPECT_FLOAT_EQ(Source(i).Volume(), sounds[i].volume) << i;
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(widget.soundImg->sprite, "sound-on");

    widget.OnPressSoundButton();
    EXPECT_EQ(OnDisk(StoreFile(), keys::sound.name), 0);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Source(i).Volume(), 0.0f) << i;
    EXPECT_FALSE(Music().IsPlaying());
    // Switching off also deactivates the music's node, which is the state the next press has to
    // recover from.
    EXPECT_FALSE(Music().GetNode().ActiveSelf());
    // And back on once more: the music's node is woken before the music is asked to play.
    widget.OnPressSoundButton();
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(SettingsPanelTest, TheVibrationButtonStoresItsSettingOnDiskAtOnce) {
    SettingsPanel& widget = Build();
    EXPECT_EQ(widget.vibrationImg->sprite, "vibration-on");
    widget.OnPressVibrationButton();
    // No frame runs between press and check: the file, the player's data and the picture must all
    // have changed when the handler returns.
    EXPECT_EQ(OnDisk(StoreFile(), keys::vibration.name), 0);
    EXPECT_FALSE(DataManager::instance->vibration);
    EXPECT_EQ(widget.vibrationImg->sprite, "vibration-off");
    widget.OnPressVibrationButton();
    EXPECT_EQ(OnDisk(StoreFile(), keys::vibration.name), 1);
    EXPECT_TRUE(DataManager::instance->vibration);
}

}  // namespace
