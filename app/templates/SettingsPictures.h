// SettingsPictures: the settings widget's pictures, drawn by the game itself: the gear, and the
// sound and vibration buttons in their on and off states. An off picture is greyed and struck
// through, so the state reads at a glance even at the size of a phone's corner.
#pragma once

namespace skyroutes {

struct SettingsPictures {
    static constexpr const char* kGear = "settings-gear";
    static constexpr const char* kSoundOn = "sound-on";
    static constexpr const char* kSoundOff = "sound-off";
    static constexpr const char* kVibrationOn = "vibration-on";
    static constexpr const char* kVibrationOff = "vibration-off";

    // Into the running application's texture library.
    static void Register();
};

}  // namespace skyroutes
