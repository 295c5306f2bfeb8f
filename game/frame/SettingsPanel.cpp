/*
 * Folds the settings buttons under the gear and unfolds them again, and handles the presses on
 * them. Start records where the buttons lie and collapses them; a press on the gear then runs Spin
 * and Animate and flips isOpen. Once the unfolding has ended, Update keeps the buttons on their
 * places. The setting handlers flip or set the stored value first and then redraw their own
 * control, so the pictures follow the data and not the reverse.
 */
#include "game/frame/SettingsPanel.h"

#include <algorithm>

#include "engine/core/AlphaTarget.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/frame/AudioM.h"
#include "game/frame/DataManager.h"
#include "game/frame/PlayerSettings.h"
#include "game/frame/SoundManager.h"

namespace skyroutes {

using engine::Tween;
using engine::Vec2;

namespace {

// An angle as read from a rotation (0 to 360) brought to -180 to 180, so that a spin cut short
// goes on from where the gear really is.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

void SetPicture(engine::Image* image, const SettingsSprite& sprites, bool on) {
    if (image) image->sprite = sprites.For(on);
}

// Where `button` shows unfolded: on its place as laid out now, at its size, or where it lay at start.
Vec2 Unfolded(engine::Node& button, const engine::Ref<engine::Node>& place, Vec2 startPos) {
    if (!place) return startPos;
    const engine::RectData& spot = place->EnsureRect();
    // The button takes the place's size as well, so asking for the position also resizes it.
    button.EnsureRect().sizeDelta = spot.sizeDelta;
    return spot.anchoredPosition;
}

}  // namespace

void SettingsPanel::Update() {
    if (sheet) sheet->EnsureRect() = GetNode().EnsureRect();
    // Repeated each frame while open, so the buttons follow a layout that changes under them. It
    // waits for the animation, which would otherwise be overwritten while it moves the same
    // positions.
    if (isOpen && !activeTween.IsPlaying() && CanFold()) Settle();
}

void SettingsPanel::Settle() {
    soundButton->EnsureRect().anchoredPosition = Unfolded(*soundButton, soundPlace, soundStartPos);
    vibrationButton->EnsureRect().anchoredPosition = Unfolded(*vibrationButton, vibrationPlace, vibrationStartPos);
    for (SettingsEntry& entry : moreEntries)
        entry.button->EnsureRect().anchoredPosition = Unfolded(*entry.button, entry.place, entry.startPos);
}

void SettingsPanel::Start() {
    if (sheet) sheet->EnsureRect() = GetNode().EnsureRect();
    // Folding records the laid-out positions, so it has to come before anything moves the buttons.
    if (CanFold()) Fold();
    ShowPictures();
    ShowChoices();
    if (backdrop) backdrop->SetActive(false);
}

// Guards the code that dereferences the buttons and pictures. The gear, the sound and vibration
// parts and every further entry must be wired, or nothing folds; the sheet, backdrop and places
// are optional.
bool SettingsPanel::CanFold() {
    const bool entriesWired =
        std::all_of(moreEntries.begin(), moreEntries.end(), [](const SettingsEntry& e) { return e.button && e.group; });
    if (settingsIcon && settingsButton && soundButton && vibrationButton && soundImg && vibrationImg && entriesWired)
        return true;
    // Update asks again each frame while the panel is open, so the flag keeps the log to one
    // warning.
    if (!reportedUnwired)
        engine::Log::Warning("SettingsPanel: [" + GetNode().Path() + "] lacks its buttons or pictures, it does not fold");
    reportedUnwired = true;
    return false;
}

void SettingsPanel::Fold() {
    // Read before the loop below moves the buttons; afterwards both would give the gear's
    // position, and unfolding without a place would leave them there.
    soundStartPos = soundButton->EnsureRect().anchoredPosition;
    vibrationStartPos = vibrationButton->EnsureRect().anchoredPosition;
    const Vec2 folded = settingsButton->EnsureRect().anchoredPosition;
    for (engine::Node* button : {soundButton.Get(), vibrationButton.Get()}) {
        button->SetLocalScale(engine::Vec3(0.0f));
        button->EnsureRect().anchoredPosition = folded;
    }
    const engine::Color hidden = soundImg->color.WithAlpha(0.0f);
    soundImg->color = hidden;
    vibrationImg->color = hidden;
    for (SettingsEntry& entry : moreEntries) {
        entry.startPos = entry.button->EnsureRect().anchoredPosition;
        entry.button->SetLocalScale(engine::Vec3(0.0f));
        entry.button->EnsureRect().anchoredPosition = folded;
        entry.group->alpha = 0.0f;
    }
}

void SettingsPanel::ShowPictures() {
    const DataManager* data = DataManager::instance.Get();
    // Without a DataManager the pictures stay as they were laid out.
    if (!data) return;
    SetPicture(soundImg.Get(), soundSprites, data->sound);
    SetPicture(vibrationImg.Get(), vibrationSprites, data->vibration);
}

void SettingsPanel::ShowChoices() {
    if (reduceMotionSwitch) reduceMotionSwitch->Show(PlayerSettings::ReduceMotion());
    if (landingNoticesSwitch) landingNoticesSwitch->Show(PlayerSettings::LandingNotices());
    if (textSizeChoice) textSizeChoice->Show(PlayerSettings::TextSize());
}

void SettingsPanel::OnPressSettingsButton() {
    if (isOpen)
        DisappearSettings(kFoldSeconds);
    else
        AppearSettings(kFoldSeconds);
    // Flips at the press, not at the end of the animation, which is why Update also checks that
    // the tween has stopped. A press during the animation reverses it.
    isOpen = !isOpen;
}

void SettingsPanel::AppearSettings(float duration) {
    if (!CanFold()) return;
    Spin(-kSpinDegrees, duration);
    Animate(true, duration);
    if (backdrop) backdrop->SetActive(true);
}

void SettingsPanel::DisappearSettings(float duration) {
    if (!CanFold()) return;
    Spin(kSpinDegrees, duration);
    Animate(false, duration);
    if (backdrop) backdrop->SetActive(false);
}

void SettingsPanel::CloseSettings() {
    // Goes through the gear's press so that the spin, the backdrop and isOpen stay in step; when
    // already folded it does nothing.
    if (isOpen) OnPressSettingsButton();
}

// The spin before takes its place; the new one starts from the gear's angle now.
void SettingsPanel::Spin(float degrees, float duration) {
    engine::Node& icon = *settingsIcon;
    Tween::KillTarget(icon);
    // A gear stopped at -60 degrees reads as 300; Signed turns that back into -60, so the new spin
    // does not start a full turn away.
    const float from = Signed(icon.EulerAnglesWorld().z);
    Tween::Rotate(icon, engine::Vec3(0.0f, 0.0f, degrees), duration, engine::RotateMode::FastBeyond360)
        .SetFrom(engine::Vec3(0.0f, 0.0f, from))
        .SetMotion(engine::Motion::Decorative);
}

void SettingsPanel::Animate(bool unfold, float duration) {
    // Ends the sequence before, so that two never drive the same buttons.
    activeTween.Kill(true);
    // Moving and scaling take half the time and the fade all of it: over 1 second the buttons
    // arrive at 0.5 while their pictures fade until 1.
    const float half = duration / 2.0f;
    const float scale = unfold ? kOpenScale : 0.0f;
    const engine::Ease ease = unfold ? engine::Ease::OutBack : engine::Ease::InBack;
    const float alpha = unfold ? 1.0f : 0.0f;
    engine::Sequence sequence = engine::Sequence::Create();
    // Every button moves from the sequence's start; folding, it sinks to half its height below
    // the gear's row.
    const auto move = [&](engine::Node& button, const engine::Ref<engine::Node>& place, Vec2 startPos,
                          engine::AlphaTarget& picture) {
        // A button 80 high folds to (0, -40). Unfolding asks for the place afresh, so a layout
        // changed while folded is respected.
        const Vec2 to = unfold ? Unfolded(button, place, startPos) : Vec2{0.0f, -0.5f * button.EnsureRect().sizeDelta.y};
        sequence.Insert(0.0f, Tween::AnchorPos(button, to, half))
            .Insert(0.0f, Tween::Scale(button, scale, half).SetEase(ease))
            .Insert(0.0f, Tween::Fade(picture, alpha, duration));
    };
    // The two fixed buttons fade by their image, the further entries by their canvas group; both
    // serve as an AlphaTarget.
    move(*soundButton, soundPlace, soundStartPos, *soundImg);
    move(*vibrationButton, vibrationPlace, vibrationStartPos, *vibrationImg);
    for (SettingsEntry& entry : moreEntries) move(*entry.button, entry.place, entry.startPos, *entry.group);
    // Kept so that Update can tell when it has ended and the next Animate can stop it.
    activeTween = sequence.SetMotion(engine::Motion::Decorative);
}

// The setting is stored and its picture changed first, so a missing SoundManager or music skips
// only its own step. AllSound takes the opposite of the new state.
void SettingsPanel::OnPressSoundButton() {
    DataManager* data = DataManager::instance.Get();
    if (!data) return;
    const bool on = !data->sound;
    data->SetSound(on);
    SetPicture(soundImg.Get(), soundSprites, on);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->AllSound(!on);
    AudioM* music = AudioM::instance.Get();
    if (!music || !music->BG) return;
    // The music's node is activated before PlayBG is called; switching off just deactivates the
    // node.
    music->BG->GetNode().SetActive(on);
    if (on) music->PlayBG();
}

void SettingsPanel::OnPressVibrationButton() {
    DataManager* data = DataManager::instance.Get();
    if (!data) return;
    const bool on = !data->vibration;
    data->SetVibration(on);
    SetPicture(vibrationImg.Get(), vibrationSprites, on);
}

void SettingsPanel::OnPressReduceMotionButton() {
    // Flips the stored choice, not what the switch shows, so it works with no switch wired.
    const bool on = !PlayerSettings::ReduceMotion();
    PlayerSettings::SetReduceMotion(on);
    if (reduceMotionSwitch) reduceMotionSwitch->Show(on);
}

void SettingsPanel::OnPressLandingNoticesButton() {
    const bool on = !PlayerSettings::LandingNotices();
    PlayerSettings::SetLandingNotices(on);
    if (landingNoticesSwitch) landingNoticesSwitch->Show(on);
}

void SettingsPanel::OnPressTextSizeButton(int percent) {
    PlayerSettings::SetTextSize(percent);
    // Reads the size back because an unlisted one is ignored: a press for 110 while 125 is stored
    // keeps 125 chosen.
    if (textSizeChoice) textSizeChoice->Show(PlayerSettings::TextSize());
}

}  // namespace skyroutes
