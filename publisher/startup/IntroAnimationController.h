// IntroAnimationController: the start-up intro. Cards rise from below the screen one after the
// other into a stack, then the logo (and the studio logo, when the settings ask for it) rises a
// little and fades in. It runs each time the intro object becomes active, at 120 frames a second.
// Spelt so on purpose (bindings, records and scripts use them): `logoAppearenceDuration`.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"

namespace publisher {

class IntroAnimationController : public engine::Component {
public:
    static constexpr int kFrameRate = 120;
    static constexpr engine::Vec2 kCardStart{0.0f, -2000.0f};
    static constexpr float kCardStep = 40.0f;        // each card sits this much below the one before
    static constexpr float kDelayShortening = 0.04f;  // each wait between cards is this much shorter
    static constexpr engine::Vec2 kLogoStart{0.0f, -20.0f};
    static constexpr float kLogoPause = 0.25f;
    static constexpr float kEyeBlinkPause = 0.5f;

    std::vector<engine::Ref<engine::Node>> cards;
    engine::Ref<engine::Image> logo;
    engine::Ref<engine::Image> studioLogo;
    float cardMoveDuration = 0.5f;
    float cardMoveDelay = 0.3f;
    float logoAppearenceDuration = 0.6f;
    engine::Ref<engine::Node> eyeBlink;

    void OnEnable() override;

    engine::Routine StartIntroAnimation();
    engine::Routine MoveCard(engine::Ref<engine::Node> rect, engine::Vec2 target, float duration);
    engine::Routine UnFadeLogoColor(engine::Ref<engine::Image> image);

    // s(s(t)) with s(x) = 3x² − 2x³: a smoothstep applied twice, for a slow start and a soft stop.
    static float Ease(float t);

private:
    void PlaceAtStart();
    void ShowLogo(engine::Image& image);
    // Sizes the image to its picture; a picture the texture library lacks keeps the size it has.
    static void SetNativeSize(engine::Image& image);
};

}  // namespace publisher
