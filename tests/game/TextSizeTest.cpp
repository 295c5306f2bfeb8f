// The player's text size: what the store's "text-size" is read as, and a change written while a
// scene runs reaching every text in the next frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/ui/TextScale.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/TextSize.h"
#include "GameTestScene.h"

using namespace skyroutes;
using engine::Store;

namespace {

// The text size is read from the store and turned into the scale shared by all texts, either by
// calling TextSize::Apply directly or by a TextSize component that looks again as frames pass. The
// scale is static and outlives a test, so the destructor puts the default back for whatever runs
// next.
class TextSizeTest : public test::GameTest {
protected:
    ~TextSizeTest() override { engine::TextScale::Set(engine::TextScale::kDefaultPercent); }
    void Frame() { app.Step(1.0f / 60.0f); }
};

TEST_F(TextSizeTest, OnlyTheThreeChoicesAreReadAsTheyAreAndAnythingElseIsReadAs100WithALogLine) {
    const struct {
        const char* stored;  // an int, a string or nothing
        int percent;
        const char* logged;  // empty: nothing
    } cases[] = {
        {nullptr, 100, ""},
        {"100", 100, ""},
        {"125", 125, ""},
        {"150", 150, ""},
        {"0", 100, "TextSize: [text-size] holds 0, not a text size, the text stays at 100 %"},
        {"120", 100, "TextSize: [text-size] holds 120, not a text size, the text stays at 100 %"},
        {"-150", 100, "TextSize: [text-size] holds -150, not a text size, the text stays at 100 %"},
        {"big", 100, "TextSize: [text-size] is not a whole number, the text stays at 100 %"},
    };
    for (const auto& c : cases) {
        // Deleting first leaves the key absent for the null case and keeps a value of one type
        // from lingering into a case of the other.
        Store::Main().Delete("text-size");
        if (c.stored && std::string(c.stored) == "big") Store::Main().SetString("text-size", c.stored);
        else if (c.stored) Store::Main().SetInt("text-size", std::stoi(c.stored));
        // Each case begins with an empty log and the default scale, so the lines counted below
        // come from this one Apply.
        engine::Log::ClearRecent();
        engine::TextScale::Set(engine::TextScale::kDefaultPercent);
        TextSize::Apply();
        EXPECT_EQ(engine::TextScale::Percent(), c.percent) << (c.stored ? c.stored : "absent");
        const std::vector<std::string> lines = engine::Log::TakeRecent();
        if (*c.logged) {
            // Every case that expects a line also has a stored value, so the pointer streamed here
            // is not null; the other messages have to allow for null.
            ASSERT_EQ(lines.size(), 1u) << c.stored;
            EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        } else {
            EXPECT_TRUE(lines.empty()) << (c.stored ? c.stored : "absent");
        }
    }
}

TEST_F(TextSizeTest, ASizeWrittenWhileASceneRunsIsAppliedInTheNextFrameAndABadOneLogsOnce) {
    keys::textSize.Write(125);
    TextSize::Apply();
    scene().CreateNode("TextSize").AddComponent<TextSize>();
    Frame();
    EXPECT_EQ(engine::TextScale::Percent(), 125);

    keys::textSize.Write(150);
    Frame();
    EXPECT_EQ(engine::TextScale::Percent(), 150);

    engine::Log::ClearRecent();
    // A whole number, but not one of the three choices. It stays stored for three frames, yet must
    // fall back to 100 and be logged once, not once per frame.
    keys::textSize.Write(175);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(engine::TextScale::Percent(), 100);
    EXPECT_EQ(engine::Log::TakeRecent().size(), 1u);

    keys::textSize.Delete();
    Frame();
    EXPECT_EQ(engine::TextScale::Percent(), 100);
    // After a refused value and then an absent one, the component must still notice the next good
    // size.
    keys::textSize.Write(125);
    Frame();
    EXPECT_EQ(engine::TextScale::Percent(), 125);
}

}  // namespace
