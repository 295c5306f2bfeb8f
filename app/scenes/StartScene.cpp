// StartScene: wiring only. The consent manager enables the start-up once the question is settled;
// the start-up plays the intro, then starts the SDK object and lets the loading scene in.
#include "app/scenes/StartScene.h"

#include <array>
#include <string>

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/templates/PublisherTemplates.h"
#include "engine/ui/Canvas.h"
#include "publisher/consent/CMP.h"
#include "publisher/consent/CMPListener.h"
#include "publisher/consent/RegionIdentifier.h"
#include "publisher/startup/IntroAnimationController.h"
#include "publisher/startup/SDKStarter.h"
#include "publisher/startup/SdkObject.h"

namespace skyroutes {

namespace {

constexpr std::array<const char*, 5> kCardRoutes = {"LIS  >  NYC", "CDG  >  DXB", "FRA  >  SIN", "MAD  >  GRU", "AMS  >  NRT"};
constexpr std::array<engine::Color, 5> kCardColors = {
    engine::Color::Hex(0x2E86DE), engine::Color::Hex(0x2874C2), engine::Color::Hex(0x2363A6),
    engine::Color::Hex(0x1E528A), engine::Color::Hex(0x19416E),
};

void BuildBackdrop(engine::Scene& scene) {
    engine::Node& canvas = scene.CreateNode("Backdrop");
    canvas.AddComponent<engine::Canvas>().sortOrder = -10;
    kit::AddImage(kit::Stretch(canvas, "Background"), palette::kNight, "").raycastTarget = false;
}

engine::Node& BuildIntro(engine::Scene& scene) {
    engine::Node& intro = scene.CreateNode("Intro");
    intro.SetActive(false);  // the start-up shows it
    intro.AddComponent<engine::Canvas>();
    kit::AddImage(kit::Stretch(intro, "Background"), palette::kNight, "").raycastTarget = false;
    publisher::IntroAnimationController& animation = intro.AddComponent<publisher::IntroAnimationController>();
    animation.cardMoveDuration = 0.55f;
    animation.cardMoveDelay = 0.32f;
    animation.logoAppearenceDuration = 0.7f;

    engine::Node& cards = kit::UiNode(intro, "Cards", {0.0f, -260.0f}, {820.0f, 420.0f});
    for (std::size_t i = 0; i < kCardRoutes.size(); ++i) {
        engine::Node& card = kit::UiNode(cards, "Card" + std::to_string(i), {0.0f, 0.0f}, {820.0f - 40.0f * static_cast<float>(i), 260.0f});
        kit::AddImage(card, kCardColors[i]).raycastTarget = false;
        kit::AddLabel(card, kCardRoutes[i], 64.0f).raycastTarget = false;
        animation.cards.push_back(card);
    }

    engine::Node& logoSlot = kit::UiNode(intro, "LogoSlot", {0.0f, 420.0f}, {420.0f, 420.0f});
    engine::Node& logo = kit::UiNode(logoSlot, "Logo", {0.0f, 0.0f}, {360.0f, 360.0f});
    animation.logo = kit::AddImage(logo, palette::kGold, "circle");
    animation.logo->raycastTarget = false;
    engine::Node& blink = kit::UiNode(logo, "EyeBlink", {110.0f, 110.0f}, {70.0f, 70.0f});
    kit::AddImage(blink, engine::Color::White(), "circle").raycastTarget = false;
    animation.eyeBlink = blink;

    engine::Node& studio = kit::UiNode(intro, "StudioLogo", {0.0f, 220.0f}, {400.0f, 400.0f}, {0.5f, 0.0f});
    animation.studioLogo = kit::AddImage(studio, engine::Color::White());
    animation.studioLogo->raycastTarget = false;
    return intro;
}

}  // namespace

void StartScene::Build(engine::Scene& scene) {
    PublisherTemplates::Register();
    BuildBackdrop(scene);
    engine::Node& sdk = publisher::BuildSdkObject(scene);

    publisher::SDKStarter& starter = scene.CreateNode("SDKStarter").AddComponent<publisher::SDKStarter>();
    starter.SetEnabled(false);  // until the consent question is settled
    starter.peloraSDK = sdk;
    starter.intro = BuildIntro(scene);

    engine::Node& consent = scene.CreateNode("CMP");
    publisher::CMP& cmp = consent.AddComponent<publisher::CMP>();
    cmp.SDKStarter = starter;
    cmp.regionIdentifier = consent.AddComponent<publisher::RegionIdentifier>();
    scene.CreateNode("CMPListener").AddComponent<publisher::CMPListener>();
}

}  // namespace skyroutes
