// StartScene: wiring only. The consent manager enables the start-up once the question is settled;
// the start-up plays the intro, then starts the SDK object and lets the loading scene in.
#include "app/scenes/StartScene.h"

#include <array>
#include <string>

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/templates/PlaneModelTemplate.h"
#include "app/templates/PlanePictures.h"
#include "app/templates/PublisherPictures.h"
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

// One card per plane tier, the biggest plane last, on top of the stack.
constexpr std::array<const char*, PlaneModelTemplate::kTiers> kCardRoutes = {"LIS \u2192 MAD", "CDG \u2192 IST",
                                                                              "FRA \u2192 DXB", "AMS \u2192 NRT"};
constexpr std::array<engine::Color, PlaneModelTemplate::kTiers> kCardColors = {
    engine::Color::Hex(0x13284A), engine::Color::Hex(0x183260), engine::Color::Hex(0x1D3C76), engine::Color::Hex(0x24406E),
};
constexpr float kCardWidth = 820.0f;
constexpr float kCardHeight = 260.0f;

void BuildBackdrop(engine::Scene& scene) {
    engine::Node& canvas = scene.CreateNode("Backdrop");
    canvas.AddComponent<engine::Canvas>().sortOrder = -10;
    kit::AddImage(kit::Stretch(canvas, "Background"), palette::kNight, "").raycastTarget = false;
}

// The tier's plane at the left, its name and a route it flies at the right.
void BuildCard(engine::Node& card, int tier, float width) {
    kit::AddImage(card, kCardColors[static_cast<std::size_t>(tier - 1)]).raycastTarget = false;
    const float left = -width / 2.0f;
    kit::AddImage(kit::UiNode(card, "Plane", {left + 150.0f, 0.0f}, {240.0f, 240.0f}), engine::Color::White(),
                  PlanePictures::Name(tier))
        .raycastTarget = false;
    const float textX = left + 290.0f + (width - 290.0f) / 2.0f;
    const float textWidth = width - 320.0f;
    // Both lines move apart as the text grows, and shrink a little rather than wrap on the narrow cards.
    engine::Node& name = kit::UiNode(card, "Name", {textX, 40.0f}, {textWidth, 80.0f});
    engine::Text& nameText = kit::AddText(name, PlaneModelTemplate::Tier(tier).name, 60.0f, engine::TextAnchor::MiddleCenter, palette::kGold);
    nameText.raycastTarget = false;
    nameText.minFontSize = 44.0f;
    engine::ScalesWithText::On(name, engine::ScalesWithText::Axes::Neither).SizeAt(1.5f, {textWidth, 110.0f}).PositionAt(1.5f, {textX, 55.0f});
    engine::Node& route = kit::UiNode(card, "Route", {textX, -44.0f}, {textWidth, 70.0f});
    engine::Text& routeText = kit::AddText(route, kCardRoutes[static_cast<std::size_t>(tier - 1)], 44.0f);
    routeText.raycastTarget = false;
    routeText.minFontSize = kit::kSmallestText;
    engine::ScalesWithText::On(route, engine::ScalesWithText::Axes::Neither).SizeAt(1.5f, {textWidth, 90.0f}).PositionAt(1.5f, {textX, -60.0f});
}

engine::Node& BuildIntro(engine::Scene& scene) {
    engine::Node& intro = scene.CreateNode("Intro");
    intro.SetActive(false);  // the start-up shows it
    intro.AddComponent<engine::Canvas>().referenceTurnsWithScreen = true;
    kit::AddImage(kit::Stretch(intro, "Background"), palette::kNight, "").raycastTarget = false;
    publisher::IntroAnimationController& animation = intro.AddComponent<publisher::IntroAnimationController>();
    // Quick enough that the stack is whole, and the logo on its way in, within the first second.
    animation.cardMoveDuration = 0.45f;
    animation.cardMoveDelay = 0.26f;
    animation.logoAppearenceDuration = 0.7f;

    // The stack and the logo over it share the middle of the screen; on a landscape one the logo
    // stands on the left of the stack.
    engine::Node& cards = kit::UiNode(intro, "Cards", {0.0f, -220.0f}, {kCardWidth, 420.0f});
    kit::InLandscape(cards, {420.0f, 0.0f}, {kCardWidth, 420.0f});
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) {
        const float width = kCardWidth - 40.0f * static_cast<float>(tier - 1);
        engine::Node& card = kit::UiNode(cards, "Card" + std::to_string(tier - 1), {0.0f, 0.0f}, {width, kCardHeight});
        BuildCard(card, tier, width);
        animation.cards.push_back(card);
    }

    engine::Node& logoSlot = kit::UiNode(intro, "LogoSlot", {0.0f, 380.0f}, {560.0f, 480.0f});
    kit::InLandscape(logoSlot, {-440.0f, 0.0f}, {560.0f, 480.0f});
    engine::Node& logo = kit::UiNode(logoSlot, "Logo", {0.0f, 0.0f},
                                     {static_cast<float>(PublisherPictures::kLogoWidth), static_cast<float>(PublisherPictures::kLogoHeight)});
    animation.logo = kit::AddImage(logo, engine::Color::White(), PublisherPictures::kLogo);
    animation.logo->raycastTarget = false;
    // A glint on the badge's rim once the logo is in.
    animation.eyeBlink = kit::AddIcon(logo, "EyeBlink", icon::kSparkle, icon::Role::Hud, palette::kText, {110.0f, 180.0f}).GetNode();

    // The studio's picture takes its own size as it shows, so its slot is what turns: on a
    // landscape screen it stands under the game's logo.
    engine::Node& studioSlot = kit::UiNode(intro, "StudioLogoSlot", {0.0f, 220.0f}, {400.0f, 400.0f}, {0.5f, 0.0f});
    kit::InLandscape(studioSlot, {-440.0f, 190.0f}, {400.0f, 400.0f});
    engine::Node& studio = kit::UiNode(studioSlot, "StudioLogo", {0.0f, 0.0f}, {400.0f, 400.0f});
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
