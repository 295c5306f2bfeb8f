// TutorialBuilder: positions in units of the 1080x1920 reference canvas. A hand's picture points
// from its centre to the middle of one edge, so a hand is placed with that fingertip just off the
// control it points at; the texts sit on dark plates beside the controls, never over them.
#include "app/scenes/TutorialBuilder.h"

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/templates/TutorialPictures.h"
#include "engine/ui/Button.h"
#include "game/tutorial/HintPulse.h"
#include "game/tutorial/TutorialSample.h"

namespace skyroutes {

using engine::Node;
using engine::Vec2;

namespace {

constexpr float kTipGap = 6.0f;     // between a fingertip and the control's edge
constexpr float kBob = 16.0f;       // how far a hand moves toward its control and back
constexpr float kPlateAlpha = 0.88f;
constexpr float kDimAlpha = 0.6f;

enum class Points { Up, Down, Left, Right };

// The way a hand points, as a unit step in canvas units (y up).
Vec2 Step(Points way) {
    switch (way) {
        case Points::Up: return {0.0f, 1.0f};
        case Points::Down: return {0.0f, -1.0f};
        case Points::Left: return {-1.0f, 0.0f};
        case Points::Right: return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

const char* Picture(Points way) {
    switch (way) {
        case Points::Up: return TutorialPictures::kHandUp;
        case Points::Down: return TutorialPictures::kHandDown;
        case Points::Left: return TutorialPictures::kHandLeft;
        case Points::Right: return TutorialPictures::kHandRight;
    }
    return TutorialPictures::kHandUp;
}

// The hints of one window gather under its "Tutorial" node, drawn over the window's controls.
Node& Group(Node& host) {
    if (Node* group = host.Find("Tutorial")) return *group;
    return host.CreateChild("Tutorial");
}

Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
}

// A hand whose fingertip rests at `tip` (in the host's coordinates), pointing `way`.
Node& AddHand(Node& host, const char* name, Vec2 tip, Points way, const char* picture = nullptr) {
    const Vec2 step = Step(way);
    const Vec2 centre = tip - step * (TutorialBuilder::kHandSide * 0.5f + kTipGap);
    Node& hand = kit::UiNode(Group(host), name, centre, Vec2(TutorialBuilder::kHandSide));
    kit::AddImage(hand, engine::Color::White(), picture ? picture : Picture(way)).raycastTarget = false;
    hand.AddComponent<HintPulse>().bob = step * kBob;
    return Hidden(hand);
}

Node& AddText(Node& host, const char* name, Vec2 at, Vec2 size, const char* text) {
    Node& plate = kit::UiNode(Group(host), name, at, size);
    kit::AddImage(plate, palette::kNight.WithAlpha(kPlateAlpha)).raycastTarget = false;
    kit::AddText(kit::Stretch(plate, "Label", 18.0f), text, TutorialBuilder::kHintFont).raycastTarget = false;
    return Hidden(plate);
}

// A full-size dimming screen that takes every tap that reaches it.
Node& AddDim(Node& parent, const char* name) {
    Node& dim = kit::Stretch(parent, name);
    kit::AddImage(dim, palette::kNight.WithAlpha(kDimAlpha), "");
    return Hidden(dim);
}

}  // namespace

void TutorialBuilder::Build(engine::Scene& scene, const HudNodes& hud, HangarManager& hangar) {
    TutorialM& tutorial = scene.CreateNode("TutorialM").AddComponent<TutorialM>();
    GamePanel& panel = *hud.gamePanel;
    BuildHudHints(tutorial, panel);
    BuildBuyHints(tutorial, panel);
    BuildPrompt(tutorial, panel);
    BuildHangarHints(tutorial, hangar);
    BuildSample(scene, *hud.tutorialPanel);
    tutorial.TutoHand1->SetActive(true);
    tutorial.TutoText1->SetActive(true);
}

// The fleet panel's hands ride with it as it slides. The plane card of the first plane sits at the
// top of the list, its FLY and COLLECT slot at (365, 115) from the panel's centre, and the
// add-plane button at (-360, 260); the texts stand just above the panel, drawn under the windows
// that open over it.
void TutorialBuilder::BuildHudHints(TutorialM& tutorial, GamePanel& panel) {
    Node& fleet = *panel.progressPanel;
    tutorial.TutoHand1 = AddHand(fleet, "TutoHand1", {-360.0f, 305.0f}, Points::Down);
    tutorial.TutoHand3 = AddHand(fleet, "TutoHand3", {365.0f, 60.0f}, Points::Up);
    tutorial.TutoHand4 = AddHand(fleet, "TutoHand4", {365.0f, 60.0f}, Points::Up);

    Node& root = panel.GetNode();
    Node& texts = Group(root);
    texts.SetSiblingIndex(fleet.SiblingIndex() + 1);
    const Vec2 plate{960.0f, 150.0f};
    tutorial.TutoText1 = AddText(root, "TutoText1", {0.0f, -60.0f}, plate, "TAP + PLANE TO BUY YOUR FIRST PLANE");
    tutorial.TutoText3 = AddText(root, "TutoText3", {0.0f, -225.0f}, plate, "TAP FLY, THEN PICK A CITY");
    tutorial.TutoText4 = AddText(root, "TutoText4", {0.0f, -225.0f}, plate, "YOUR PLANE IS ON ITS WAY. WAIT FOR IT TO LAND");
    tutorial.TutoText5 = AddText(root, "TutoText5", {0.0f, -225.0f}, plate, "COLLECT YOUR COINS!");
    tutorial.TutoTextZoom = AddText(root, "TutoTextZoom", {0.0f, 20.0f}, plate, "PINCH TO ZOOM, DRAG TO TURN THE GLOBE");
    tutorial.TutoHandZoom = AddHand(root, "TutoHandZoom", {0.0f, 330.0f}, Points::Up, TutorialPictures::kPinch);
}

// Hand 2 belongs to the tier-1 page, so it leaves with it when the carousel turns; its buy button
// is 460 wide at (0, -310) from the page's centre. Text 2 fills the gap under the window's title.
void TutorialBuilder::BuildBuyHints(TutorialM& tutorial, GamePanel& panel) {
    Node& window = *panel.buyPanel;
    Node& tierOne = *window.Find("Market/Tier-1");
    tutorial.TutoHand2 = AddHand(tierOne, "TutoHand2", {230.0f, -310.0f}, Points::Left);
    tutorial.TutoText2 = AddText(window, "TutoText2", {0.0f, 365.0f}, {820.0f, 96.0f}, "BUY THIS PLANE");
}

// The dimming screen lies just under the upgrade button, so the button and its hand stay bright and
// tappable while the rest of the HUD is held back.
void TutorialBuilder::BuildPrompt(TutorialM& tutorial, GamePanel& panel) {
    Node& button = *panel.upgradebutton;
    Node& dim = AddDim(panel.GetNode(), "Blackscreen");
    dim.SetSiblingIndex(button.SiblingIndex());
    tutorial.blackscreen = dim;
    tutorial.TutoHand5 = AddHand(button, "TutoHand5", {-140.0f, 0.0f}, Points::Right);
}

// Over the hangar: the dim behind every control of its panel, hand 6 above the wings' buy button
// (240 wide at (300, -300)) and hand 7 under the back button (90 high at (420, 820)).
void TutorialBuilder::BuildHangarHints(TutorialM& tutorial, HangarManager& hangar) {
    Node& ui = *hangar._hangarPanel;
    Node& dim = AddDim(ui, "BlackscreenUpgrade");
    dim.SetAsFirstSibling();
    tutorial.blackscreenUpgrade = dim;
    tutorial.TutoHand6 = AddHand(ui, "TutoHand6", {300.0f, -255.0f}, Points::Down);
    tutorial.TutoHand7 = AddHand(ui, "TutoHand7", {420.0f, 775.0f}, Points::Up);
}

// The sample's panel: a light dim that takes the dismissing tap anywhere, its text and its hand.
void TutorialBuilder::BuildSample(engine::Scene& scene, TutorialPanel& panel) {
    Node& root = panel.GetNode();
    Node& touch = kit::Stretch(root, "Touch");
    kit::AddImage(touch, palette::kNight.WithAlpha(0.45f), "");
    panel.instruction = kit::AddText(kit::UiNode(root, "Instruction", {0.0f, 0.0f}, {1000.0f, 160.0f}), "", 64.0f);
    panel.instruction->raycastTarget = false;
    panel.hand = kit::AddImage(kit::UiNode(root, "Hand", {0.0f, 0.0f}, Vec2(200.0f)), engine::Color::White(),
                               TutorialPictures::kHandUp);
    panel.hand->raycastTarget = false;
    TutorialSample& sample = scene.CreateNode("TutorialSample").AddComponent<TutorialSample>();
    kit::Bind(touch.AddComponent<engine::Button>(), "TutorialSample.KillTutorial", sample, &TutorialSample::KillTutorial);
}

}  // namespace skyroutes
