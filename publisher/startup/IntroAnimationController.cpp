// IntroAnimationController: every move and fade steps once a frame by the frame's time and lands
// exactly on its end value; the start-up switching the intro off ends them all.
#include "publisher/startup/IntroAnimationController.h"

#include "engine/core/Time.h"
#include "engine/render/TextureLibrary.h"
#include "publisher/config/PeloraSDKSettings.h"

namespace publisher {

namespace {
// Plays the intro as coroutines: OnEnable starts a main routine that resets the scene, launches
// one move per card with a shrinking wait in between, then brings in the logo and, if the settings
// ask for it, the studio logo. Moves and fades run beside the main routine, which doesn't wait for
// them to end. They test their reference again after each frame's wait, because the node or image
// may be gone by then.
float SmoothStep(float x) { return x * x * (3.0f - 2.0f * x); }

void Place(engine::Node& node, engine::Vec2 position) { node.EnsureRect().anchoredPosition = position; }
}  // namespace

// The clamp matters because the polynomial leaves the range 0 to 1 for inputs far enough outside
// it. For t = 0.25 the inner step gives 0.15625 and the outer about 0.066; 0.5 stays 0.5.
float IntroAnimationController::Ease(float t) { return SmoothStep(SmoothStep(engine::Clamp01(t))); }

void IntroAnimationController::OnEnable() { StartCoroutine(StartIntroAnimation(), "StartIntroAnimation"); }

// Undoes what an earlier run left behind, when cards sit at their targets and the logos are
// visible.
void IntroAnimationController::PlaceAtStart() {
    if (logo) {
        logo->GetNode().SetActive(false);
        Place(logo->GetNode(), kLogoStart);
    }
    if (studioLogo) studioLogo->GetNode().SetActive(false);
    if (eyeBlink) eyeBlink->SetActive(false);
    for (const auto& card : cards)
        if (card) Place(*card, kCardStart);
}

engine::Routine IntroAnimationController::StartIntroAnimation() {
    engine::Time::SetTargetFrameRate(kFrameRate);
    PlaceAtStart();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        StartCoroutine(MoveCard(cards[i], {0.0f, -kCardStep * static_cast<float>(i)}, cardMoveDuration), "MoveCard");
        // With the default delay of 0.3 the waits are 0.26, 0.22, 0.18 and so on, shorter than the
        // default move of 0.5, so neighbouring cards are in motion together.
        co_await engine::WaitForSeconds(cardMoveDelay - kDelayShortening * static_cast<float>(i + 1));
    }
    co_await engine::WaitForSeconds(kLogoPause);
    if (logo) {
        ShowLogo(*logo);
        StartCoroutine(MoveCard(engine::Ref<engine::Node>(logo->GetNode()), {0.0f, 0.0f}, logoAppearenceDuration), "MoveCard");
        StartCoroutine(UnFadeLogoColor(logo), "UnFadeLogoColor");
    }
    const auto settings = PeloraSDKSettings::LoadOrOff();
    if (settings->StudioLogo && studioLogo) {
        studioLogo->sprite = settings->studioLogoSprite;
        SetNativeSize(*studioLogo);
        ShowLogo(*studioLogo);
        StartCoroutine(UnFadeLogoColor(studioLogo), "UnFadeLogoColor");
    }
}

void IntroAnimationController::SetNativeSize(engine::Image& image) {
    const auto* picture = engine::TextureLibrary::Current().Find(image.sprite);
    if (!picture) return;
    image.GetNode().EnsureRect().sizeDelta = {static_cast<float>(picture->image.width), static_cast<float>(picture->image.height)};
}

// Alpha drops to zero before the node is activated, so the logo can't show at full strength ahead
// of its fade.
void IntroAnimationController::ShowLogo(engine::Image& image) {
    image.SetAlpha(0.0f);
    image.GetNode().SetActive(true);
}

engine::Routine IntroAnimationController::MoveCard(engine::Ref<engine::Node> rect, engine::Vec2 target, float duration) {
    if (!rect) co_return;
    const engine::Vec2 start = rect->EnsureRect().anchoredPosition;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime;
        if (!rect) co_return;
        // Leaves the last step to the exact placement below. A duration of zero or less skips the
        // loop and lands on the target at once.
        if (elapsed >= duration) break;
        Place(*rect, start + (target - start) * Ease(elapsed / duration));
        co_await engine::NextFrame();
    }
    if (rect) Place(*rect, target);
}

engine::Routine IntroAnimationController::UnFadeLogoColor(engine::Ref<engine::Image> image) {
    if (!image) co_return;
    image->GetNode().SetActive(true);
    float elapsed = 0.0f;
    while (elapsed < logoAppearenceDuration) {
        elapsed += engine::Time::deltaTime;
        if (!image) co_return;
        if (elapsed >= logoAppearenceDuration) break;
        image->SetAlpha(elapsed / logoAppearenceDuration);
        co_await engine::NextFrame();
    }
    if (!image) co_return;
    image->SetAlpha(1.0f);
    // Reached at the end of each completed fade, the main logo's and the studio logo's alike.
    if (eyeBlink) eyeBlink->SetActive(true);
    co_await engine::WaitForSeconds(kEyeBlinkPause);
}

}  // namespace publisher
