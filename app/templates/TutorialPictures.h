// TutorialPictures: the pointing hand of the tutorial hints, drawn by the game itself in the four
// directions a hint can point (UI images are not turned when drawn), and the hand of the zoom hint
// with its pinch arrows, and the ring that rounds the light a tutorial dim leaves around a control.
#pragma once

namespace skyroutes {

struct TutorialPictures {
    static constexpr const char* kHandUp = "tutorial-hand-up";
    static constexpr const char* kHandDown = "tutorial-hand-down";
    static constexpr const char* kHandLeft = "tutorial-hand-left";
    static constexpr const char* kHandRight = "tutorial-hand-right";
    static constexpr const char* kPinch = "tutorial-pinch";
    static constexpr const char* kRing = "tutorial-ring";
    static constexpr int kSide = 160;  // pixels; every picture is square
    static constexpr float kDimAlpha = 0.6f;  // of the night over what a tutorial dim covers

    // Into the running application's texture library.
    static void Register();
};

}  // namespace skyroutes
