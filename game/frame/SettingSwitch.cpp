#include "game/frame/SettingSwitch.h"

namespace skyroutes {

// The word sits on the half the knob leaves free.
void SettingSwitch::Show(bool on) {
    shownOn = on;
    const float side = on ? 1.0f : -1.0f;
    if (track) track->color = on ? onTrack : offTrack;
    if (knob) knob->EnsureRect().anchoredPosition = {side * knobTravel, 0.0f};
    if (!state) return;
    state->SetText(on ? kOnText : kOffText);
    state->GetNode().EnsureRect().anchoredPosition = {-side * knobTravel * 0.6f, 0.0f};
}

}  // namespace skyroutes
