// Tests of the value controls: progress bars past full, sliders in whole steps and under the
// finger, and input fields taking focus, typed text, backspaces and their limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Progress bars, sliders and an input field are built on the test canvas, driven by setting
// values, touching and typing, then checked through their stored values and what they show. A
// bar's fill is read only after frames have run, while a slider set from code is read at once. The
// input field has its own fixture, which builds the field in its constructor and collects the text
// of each finished edit; a tap has to give it focus before typed text counts.
class UiControls : public UiTestScene {
protected:
    // A bar with its filled image, both 500 by 50.
    ProgressBar& AddBar() {
        Node& node = Box(canvas, "bar", {{0, 0}, {500, 50}});
        auto& bar = node.AddComponent<ProgressBar>();
        auto& fill = Box(node, "fill", {{0, 0}, {500, 50}}).AddComponent<Image>();
        fill.type = ImageType::Filled;
        bar.fill = &fill;
        return bar;
    }
};

TEST_F(UiControls, AProgressBarKeepsAValuePastOneAndDrawsItFull) {
    ProgressBar& bar = AddBar();
    const Image& fill = *bar.fill.Get();
    bar.value = 0.25f;
    Frames();
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
    bar.value = 1.75f;
    Frames();
    EXPECT_FLOAT_EQ(bar.value, 1.75f);
    EXPECT_FLOAT_EQ(bar.DrawnFill(), 1.0f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
}

TEST_F(UiControls, AProgressBarWithAFillTimeIsSeenFillingWhileItsValueIsAlreadySet) {
    ProgressBar& bar = AddBar();
    const Image& fill = *bar.fill.Get();
    bar.fillSeconds = 1.0f;
    bar.value = 1.0f;
    // Ten steps of 0.05 s at one full bar per second reach 0.5; the tolerance of 0.06 allows for a
    // little more than one step.
    app.Advance(0.5, 0.05f);
    EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.06f) << "half the fill time shows half the bar";
    EXPECT_FLOAT_EQ(bar.value, 1.0f);
    // The total of 1.1 s runs past the fill time, so a fill that did not stop at its value would
    // be caught.
    app.Advance(0.6, 0.05f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f) << "and it stops at the value";
    bar.value = 0.2f;
    // From 1.0, 0.4 s at the same pace gives 0.6, still on its way down to 0.2.
    app.Advance(0.4, 0.05f);
    EXPECT_NEAR(fill.FillAmount(), 0.6f, 0.06f) << "a lower value is run back to at the same pace";
}

TEST_F(UiControls, AWholeNumberSliderRoundsAndClampsAndReportsOnlyChanges) {
    auto& slider = Box(canvas, "slider", {{100, 100}, {600, 150}}).AddComponent<Slider>();
    slider.maxValue = 10.0f;
    slider.wholeNumbers = true;
    std::vector<float> reported;
    slider.onValueChanged.Add([&](float v) { reported.push_back(v); });
    // 3.4 rounds to 3 and 3.6 to 4; 4.2 also rounds to 4, so nothing is reported; 12 is clamped to
    // 10 and -3 to 0.
    for (float set : {3.4f, 3.6f, 4.2f, 12.0f, -3.0f}) slider.SetValue(set);
    EXPECT_EQ(reported, (std::vector<float>{3, 4, 10, 0}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
}

TEST_F(UiControls, ASliderFollowsTheFingerAlongItsRect) {
    auto& node = Box(canvas, "slider", {{100, 100}, {600, 150}});
    node.AddComponent<Image>();
    auto& slider = node.AddComponent<Slider>();
    slider.maxValue = 10.0f;
    Node& fill = Box(node, "fill", {{0, 0}, {500, 50}});
    slider.fillRect = &fill;

    // The rect runs from x = 100 to 600, so 350 is (350 - 100) / 500 = 0.5 of the way, or 5 out of
    // 10.
    Push(PointerPhase::Down, {350, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
    Push(PointerPhase::Move, {358, 120});  // inside the drag threshold, and still followed
    EXPECT_FLOAT_EQ(slider.Value(), 5.16f);
    // The fill's right anchor is the value's share of the range, 5.16 / 10.
    EXPECT_FLOAT_EQ(fill.Rect()->anchorMax.x, 0.516f);
    // The finger is now 300 units past the right end; the slider still follows it and stops at its
    // maximum.
    Push(PointerPhase::Move, {900, 120});
    Push(PointerPhase::Up, {900, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);

    slider.interactable = false;
    // On a usable slider this drag would leave the value near 1, so an unchanged 10 shows it was
    // ignored.
    Drag({350, 120}, {150, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
}

class UiInputField : public UiTestScene {
protected:
    UiInputField() {
        Node& node = Box(canvas, "field", {{100, 100}, {600, 200}});
        node.AddComponent<Image>();
        field = &node.AddComponent<InputField>();
        field->textComponent = &Box(node, "text", {{0, 0}, {500, 100}}).AddComponent<Text>();
        field->placeholder = &Box(node, "hint", {{0, 0}, {500, 100}}).AddComponent<Text>();
        field->onEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
        Frames();
    }
    // The text goes through Input, so a frame has to run before the field can take it.
    void Type(const std::string& text) {
        Input::PushText(text);
        Frames();
    }
    // Frames run after each press and release, so repeats arrive as separate presses and not as
    // one batch.
    void PressKey(const std::string& key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Input::PushKey(key, true);
            Input::PushKey(key, false);
            Frames(2);
        }
    }

    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(UiInputField, TypingNeedsFocusAndATapFocusesTheField) {
    // Text typed without focus is dropped, not kept for later: it does not turn up after the tap
    // either.
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    Tap({300, 150});
    EXPECT_TRUE(field->IsFocused());
    Type("Ab<b>");
    EXPECT_EQ(field->GetText(), "Ab<b>");
    EXPECT_EQ(field->textComponent->PlainText(), "Ab<b>");  // typed markup stays text
    EXPECT_FALSE(field->placeholder->Enabled());
}

TEST_F(UiInputField, BackspaceRemovesWholeCharactersAndTheLimitCountsCharacters) {
    field->characterLimit = 4;
    Tap({300, 150});
    // In UTF-8 "é" takes two bytes, so the four characters kept here are five bytes long; a limit
    // counted in bytes would cut one letter more.
    Type("héllo");
    EXPECT_EQ(field->GetText(), "héll");
    PressKey("Backspace", 3);
    EXPECT_EQ(field->GetText(), "h");
    Type("ëëëë");
    EXPECT_EQ(field->GetText(), "hëëë");
    // Four characters are left, so the fifth backspace meets an empty text and must do nothing.
    PressKey("Backspace", 5);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(field->placeholder->Enabled());
}

TEST_F(UiInputField, ReturnOrATapElsewhereEndsTheEdit) {
    Tap({300, 150});
    Type("Rome");
    PressKey("Return");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Rome"});

    // Focusing again keeps the earlier text, and new typing goes after it: "Rome" becomes "Rome!".
    Tap({300, 150});
    Type("!");
    Tap({900, 1500});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(EventSystem::Current().Selected(), nullptr);
    EXPECT_EQ(ended, (std::vector<std::string>{"Rome", "Rome!"}));
}

}  // namespace
}  // namespace engine
