// SettingsPanel: the HUD's settings widget. The settings button spins its gear and unfolds the
// sound and vibration buttons from under it, with any further entries (the settings window they sit
// on, ways to other screens), or folds them back; while it is open a backdrop dims the game. Sound,
// vibration, reduced motion and landing notices each flip their setting, the text size selector
// picks one of the sizes; each stores the choice at once and shows it. The widget starts folded
// with every load. Each part may unfold onto a place of its own, read as it unfolds and followed
// while open, so a layout that turns with the screen moves it; the sheet the parts lie on keeps to
// the gear's slot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include <vector>

#include "game/frame/SettingChoice.h"
#include "game/frame/SettingSwitch.h"
#include "game/frame/SettingsEntry.h"
#include "game/frame/SettingsSprite.h"

namespace skyroutes {

class SettingsPanel : public engine::Component {
public:
    static constexpr float kFoldSeconds = 0.3f;
    static constexpr float kOpenScale = 0.7f;
    static constexpr float kSpinDegrees = 360.0f;

    engine::Ref<engine::Node> settingsIcon;     // the gear that spins
    engine::Ref<engine::Node> settingsButton;   // the folded buttons sit on its position
    engine::Ref<engine::Node> soundButton;
    engine::Ref<engine::Node> vibrationButton;
    engine::Ref<engine::Image> soundImg;
    engine::Ref<engine::Image> vibrationImg;
    SettingsSprite soundSprites;
    SettingsSprite vibrationSprites;
    engine::Vec2 soundStartPos{0.0f};      // unfolded position of the sound button
    engine::Vec2 vibrationStartPos{0.0f};  // unfolded position of the vibration button
    engine::Ref<engine::Node> soundPlace;      // if set, where the sound button unfolds to, and its size
    engine::Ref<engine::Node> vibrationPlace;  // the same for the vibration button
    engine::Ref<engine::Node> sheet;           // if set, laid where the widget's own node is, every frame
    std::vector<SettingsEntry> moreEntries;  // below the vibration button, in their order
    bool isOpen = false;
    engine::TweenHandle activeTween;       // the running unfold or fold
    engine::Ref<engine::Node> backdrop;    // shown while open
    engine::Ref<SettingSwitch> reduceMotionSwitch;
    engine::Ref<SettingSwitch> landingNoticesSwitch;
    engine::Ref<SettingChoice> textSizeChoice;

    void Start() override;
    void Update() override;

    void OnPressSettingsButton();
    void OnPressSoundButton();
    void OnPressVibrationButton();
    void OnPressReduceMotionButton();
    void OnPressLandingNoticesButton();
    // One of PlayerSettings::kTextSizes, from its segment.
    void OnPressTextSizeButton(int percent);
    // Folds the widget when it is open, as the gear would.
    void CloseSettings();
    void AppearSettings(float duration);
    void DisappearSettings(float duration);

private:
    // Every node the folding moves is set; logged once when not.
    bool CanFold();
    void Fold();
    // Open and still, every part stands on its place as it is laid out now.
    void Settle();
    void ShowPictures();
    void ShowChoices();
    // Turns the gear to `degrees` about its axis, every degree of the way.
    void Spin(float degrees, float duration);
    // Completes the running unfold or fold and starts a new one, every button at once.
    void Animate(bool unfold, float duration);

    bool reportedUnwired = false;
};

}  // namespace skyroutes
