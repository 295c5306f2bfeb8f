// PlayerSettings: the player's preferences beyond sound and vibration (which DataManager holds):
// landing notices, text size and reduced motion. Each is read from the store whenever asked, so a
// save from before they existed, or a value out of range, reads as the default; each change is
// written and flushed at once, as the sound and vibration switches are.
#pragma once

#include <array>

namespace skyroutes {

class PlayerSettings {
public:
    static constexpr std::array<int, 3> kTextSizes{100, 125, 150};  // per cent

    static bool LandingNotices();
    static void SetLandingNotices(bool on);
    // One of kTextSizes.
    static int TextSize();
    // A size not in kTextSizes is ignored.
    static void SetTextSize(int percent);
    static bool ReduceMotion();
    // Stored, and followed by the engine's motion at once.
    static void SetReduceMotion(bool on);
    // The stored choice of motion handed to the engine, as the game's data is read.
    static void ApplyMotion();
};

}  // namespace skyroutes
