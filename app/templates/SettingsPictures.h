// SettingsPictures: the pictures of the settings widget's sound and vibration buttons in their on
// and off states: the setting's icon on a disc. On is white on airline blue; off is muted on the
// line colour, and vibration off is struck through as well, since its icon has no off form, so
// the state reads at a glance even at the size of a phone's corner.
#pragma once

namespace skyroutes {

struct SettingsPictures {
    static constexpr const char* kSoundOn = "sound-on";
    static constexpr const char* kSoundOff = "sound-off";
    static constexpr const char* kVibrationOn = "vibration-on";
    static constexpr const char* kVibrationOff = "vibration-off";
    static constexpr int kSize = 128;

    // Into the running application's texture library.
    static void Register();
};

}  // namespace skyroutes
