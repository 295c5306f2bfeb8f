// SettingSwitch: how an on/off setting of the settings window shows its state: on, the knob sits
// at the right of an airline-blue track that reads "ON"; off, at the left of a line-coloured track
// that reads "OFF", so the state reads by place and word as well as by colour.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class SettingSwitch : public engine::Component {
public:
    static constexpr const char* kOnText = "ON";
    static constexpr const char* kOffText = "OFF";

    engine::Ref<engine::Image> track;
    engine::Ref<engine::Node> knob;
    engine::Ref<engine::Text> state;
    float knobTravel = 0.0f;  // from the track's middle to either end's knob place
    engine::Color onTrack;
    engine::Color offTrack;

    void Show(bool on);
    bool Shown() const { return shownOn; }

private:
    bool shownOn = false;
};

}  // namespace skyroutes
