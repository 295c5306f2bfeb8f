// CityPulse: the marker of a city pulses once when that city is unlocked in play, as the camera
// arrives over it: the pin swells and settles, and a gold ripple spreads over the ground round it
// and fades. Cities shown at launch do not pulse.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace skyroutes {

class LevelContainer;

class CityPulse : public engine::Component {
public:
    static constexpr float kSwellScale = 1.8f;
    static constexpr float kSwellSeconds = 0.22f;  // each way
    static constexpr float kRippleScale = 5.0f;
    static constexpr float kRippleSeconds = 0.9f;
    static constexpr float kRippleAlpha = 0.8f;

    engine::Ref<engine::Node> city;                // the airport whose unlock it marks
    engine::Ref<engine::Node> pin;                 // swells
    engine::Ref<engine::MeshRenderer> ripple;      // spreads and fades; its node waits inactive

    // Awake runs when the city first shows, so a city unlocked in play is listening before the
    // world announces it.
    void Awake() override;
    void OnDestroy() override;

    void Play();

private:
    void OnNewCity();

    engine::Ref<LevelContainer> world;
    engine::ListenerId listener = 0;
};

}  // namespace skyroutes
