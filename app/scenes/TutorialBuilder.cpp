// TutorialBuilder: sizes and distances in units of the 1080x1920 reference canvas. A hand's picture
// points from its centre to the middle of one edge; a hand is placed with that fingertip just off
// the edge of its control that it faces, and the texts stand on dark plates beside the panel or
// window that holds their control, clear of every control. Where a control is drawn, and whether
// it is on screen at all, is only known at run time: the hints follow it there.
//
// Layering: everything of the tutorial lies on the layer "Tutorial", the canvas's last child, so
// that no panel of the HUD or the hangar, however it is ordered or filled, draws over a hint. In
// the layer the dims come first, then the guided hints, then the sample's panel. A dim cuts a hole
// over the control its hint points at, so that it takes every tap but the one asked for; the
// hands and texts take no taps; and a hint is drawn only while its control can be tapped, so it is
// never left over a window that has come over its control.
#include "app/scenes/TutorialBuilder.h"

#include "app/scenes/Palette.h"
#include "app/scenes/HudBuilder.h"
#include "app/scenes/SceneKit.h"
#include "app/templates/ScreenKit.h"
#include "app/templates/TutorialPictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextHeightFitter.h"
#include "game/economy/ProgressRunning.h"
#include "game/tutorial/HintControl.h"
#include "game/tutorial/HintDim.h"
#include "game/tutorial/HintPlacement.h"
#include "game/tutorial/HintPulse.h"
#include "game/tutorial/TutorialSample.h"

namespace skyroutes {

using engine::Node;
using engine::Vec2;

namespace {

using kit::anchor::kTop;
using kit::anchor::kBottom;
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr float kTipGap = 6.0f;     // between a fingertip and the control's edge
constexpr float kBob = 16.0f;       // how far a hand moves toward its control and back
constexpr float kPlateAlpha = 0.88f;
constexpr Vec2 kPlate{960.0f, 150.0f};
constexpr float kOverPanel = 85.0f;  // from a panel's top edge to the middle of a plate standing on it
constexpr Vec2 kSampleStage{1000.0f, 700.0f};
constexpr Vec2 kSamplePlate{900.0f, 130.0f};
constexpr float kSampleHandLeft = 150.0f;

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

Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
}

// Where a control is found: the node itself, or the first active button under `root` bound to
// `handler` (the plane cards' buttons are made at run time).
struct Control {
    Node* node = nullptr;
    Node* root = nullptr;
    const char* handler = "";
};

HintControl& About(Node& hint, const Control& control, Node& look) {
    HintControl& about = hint.AddComponent<HintControl>();
    about.control = control.node;
    about.controlsRoot = control.root;
    about.handler = control.handler;
    about.look = look;
    return about;
}

void Place(Node& hint, Node* target, Vec2 anchor, Vec2 offset) {
    HintPlacement& place = hint.AddComponent<HintPlacement>();
    place.target = target;
    place.anchor = anchor;
    place.offset = offset;
}

// A hand pointing `way` with its fingertip `tip` away from the point `anchor` of `target`'s rect
// (the control itself when there is no target) at the nearest of its bob, so it never covers it.
Node& AddHandAt(Node& layer, const char* name, const Control& control, Node* target, Vec2 anchor, Vec2 tip,
                Points way, const char* picture) {
    const Vec2 step = Step(way);
    Node& hand = kit::UiNode(layer, name, {0.0f, 0.0f}, Vec2(TutorialBuilder::kHandSide));
    Node& look = kit::Stretch(hand, "Picture");
    kit::AddImage(look, engine::Color::White(), picture).raycastTarget = false;
    hand.AddComponent<HintPulse>().bob = step * kBob;
    Place(hand, target, anchor, tip - step * (TutorialBuilder::kHandSide * 0.5f + kBob));
    About(hand, control, look);
    return Hidden(hand);
}

// A hand pointing `way` at its control, from the middle of the edge it faces.
Node& AddHand(Node& layer, const char* name, const Control& control, Points way) {
    const Vec2 step = Step(way);
    return AddHandAt(layer, name, control, control.node, kMiddle - step * 0.5f, -step * kTipGap, way, Picture(way));
}

// A text on a plate, its point `pivot` `offset` away from the point `anchor` of `stand`; the plate
// grows from that point with the text the player's text size makes longer.
Node& AddText(Node& layer, const char* name, const Control& control, Node& stand, Vec2 anchor, Vec2 offset, Vec2 size,
              const char* text, Vec2 pivot = kMiddle) {
    constexpr float kInset = 18.0f;
    Node& hint = kit::UiNode(layer, name, {0.0f, 0.0f}, size);
    Node& plate = kit::Stretch(hint, "Plate");
    kit::AddImage(plate, palette::kNight.WithAlpha(kPlateAlpha)).raycastTarget = false;
    engine::Text& label = kit::AddText(kit::Stretch(plate, "Label", kInset), text, TutorialBuilder::kHintFont);
    label.raycastTarget = false;
    label.balanced = true;
    engine::TextHeightFitter& fitter = hint.AddComponent<engine::TextHeightFitter>();
    fitter.text = label;
    fitter.padding = kInset;
    fitter.minHeight = size.y;
    Place(hint, &stand, anchor, offset - (kMiddle - pivot) * size);
    hint.GetComponent<HintPlacement>()->pivot = pivot;
    About(hint, control, plate);
    return Hidden(hint);
}

// Where a hint stands on a landscape screen, its point `pivot` `offset` from `anchor` of its target.
void InLandscape(Node& hint, Vec2 anchor, Vec2 offset, Vec2 pivot) {
    hint.GetComponent<HintPlacement>()->landscape = HintPlacement::Spot{anchor, offset, pivot};
}

// A text on a plate standing on `panel`'s top edge, `lift` units higher; on a landscape screen,
// where the panel is a column at the right, at the column's foot, its right edge at the column's:
// under the hands at the first card and off the globe beside it.
Node& AddTextOver(Node& layer, const char* name, const Control& control, Node& panel, float lift, const char* text) {
    constexpr Vec2 kInColumnFoot{-12.0f, 12.0f};
    Node& hint = AddText(layer, name, control, panel, kTop, {0.0f, kOverPanel + lift}, kPlate, text, kBottom);
    InLandscape(hint, {1.0f, 0.0f}, kInColumnFoot, {1.0f, 0.0f});
    return hint;
}

// A dim over the whole canvas but for the hole its HintDim cuts; it takes every tap that reaches it.
Node& AddDim(Node& layer, const char* name) {
    Node& dim = kit::Stretch(layer, name);
    HintDim& cut = dim.AddComponent<HintDim>();
    Node& look = kit::Stretch(dim, "Panes");
    cut.look = look;
    for (engine::Ref<Node>& pane : cut.panes) {
        pane = kit::UiNode(look, "Pane", {0.0f, 0.0f}, {0.0f, 0.0f});
        kit::AddImage(*pane, palette::kNight.WithAlpha(TutorialPictures::kDimAlpha), "");
    }
    cut.ring = kit::UiNode(look, "Ring", {0.0f, 0.0f}, {0.0f, 0.0f});
    kit::AddImage(*cut.ring, engine::Color::White(), TutorialPictures::kRing).raycastTarget = false;
    return Hidden(dim);
}

void AddToDim(Node& dim, std::initializer_list<Node*> hands) {
    HintDim& cut = *dim.GetComponent<HintDim>();
    for (Node* hand : hands) cut.hints.emplace_back(hand->GetComponent<HintControl>());
}

}  // namespace

void TutorialBuilder::Build(engine::Scene& scene, const HudNodes& hud, HangarManager& hangar) {
    TutorialM& tutorial = scene.CreateNode("TutorialM").AddComponent<TutorialM>();
    GamePanel& panel = *hud.gamePanel;
    Node& layer = BuildLayer(hud);
    BuildDims(tutorial, layer);
    BuildFleetHints(tutorial, layer, panel);
    BuildBuyHints(tutorial, layer, panel);
    BuildZoomHint(tutorial, layer, *hud.inputArea);
    BuildUpgradeHints(tutorial, layer, panel, hangar);
    BuildSample(scene, hud, layer);
    tutorial.TutoHand1->SetActive(true);
    tutorial.TutoText1->SetActive(true);
}

// Last on the canvas, over everything the HUD and the hangar have put there.
Node& TutorialBuilder::BuildLayer(const HudNodes& hud) {
    return kit::Stretch(*hud.tutorialPanel->GetNode().Parent(), "Tutorial");
}

void TutorialBuilder::BuildDims(TutorialM& tutorial, Node& layer) {
    tutorial.blackscreen = AddDim(layer, "Blackscreen");
    tutorial.blackscreenUpgrade = AddDim(layer, "BlackscreenUpgrade");
}

// On the fleet panel: the add-plane button, and the first plane card's FLY and COLLECT buttons.
void TutorialBuilder::BuildFleetHints(TutorialM& tutorial, Node& layer, GamePanel& panel) {
    Node& fleet = *panel.progressPanel;
    ProgressRunning& running = *fleet.GetComponent<ProgressRunning>();
    const Control addPlane{running.addbutton.Get()};
    const Control fly{nullptr, running.content.Get(), "ItemPlane.StartLocations"};
    const Control collect{nullptr, running.content.Get(), "ItemPlane.CollectMoney"};
    tutorial.TutoHand1 = AddHand(layer, "TutoHand1", addPlane, Points::Down);
    tutorial.TutoHand3 = AddHand(layer, "TutoHand3", fly, Points::Up);
    tutorial.TutoHand4 = AddHand(layer, "TutoHand4", collect, Points::Up);
    tutorial.TutoText1 = AddTextOver(layer, "TutoText1", addPlane, fleet, kHandSide, "TAP + PLANE TO BUY YOUR FIRST PLANE");
    tutorial.TutoText3 = AddTextOver(layer, "TutoText3", fly, fleet, 0.0f, "TAP FLY, THEN PICK A CITY");
    tutorial.TutoText4 = AddTextOver(layer, "TutoText4", Control{&fleet}, fleet, 0.0f,
                                     "YOUR PLANE IS ON ITS WAY. WAIT FOR IT TO LAND");
    tutorial.TutoText5 = AddTextOver(layer, "TutoText5", collect, fleet, 0.0f, "COLLECT YOUR COINS!");
}

// The tier-1 buy button of the market: the hand at its right, the text under the window's title.
void TutorialBuilder::BuildBuyHints(TutorialM& tutorial, Node& layer, GamePanel& panel) {
    Node& window = *panel.buyPanel;
    const Control buy{window.Find("Market/Tier-1/Buy")};
    tutorial.TutoHand2 = AddHand(layer, "TutoHand2", buy, Points::Left);
    tutorial.TutoText2 = AddText(layer, "TutoText2", buy, window, kTop, {0.0f, -185.0f}, {820.0f, 96.0f}, "TAP THE PRICE TO BUY IT", kTop);
    // The landscape window is wide: the text keeps to one line above the page at every text size.
    kit::InLandscape(*tutorial.TutoText2, {0.0f, 0.0f}, {1300.0f, 96.0f});
}

// Over the middle of the globe, the control it is about.
void TutorialBuilder::BuildZoomHint(TutorialM& tutorial, Node& layer, Node& dragArea) {
    const Control globe{&dragArea};
    tutorial.TutoTextZoom = AddText(layer, "TutoTextZoom", globe, dragArea, kMiddle, {0.0f, 20.0f}, kPlate,
                                    "PINCH TO ZOOM, DRAG TO TURN THE GLOBE");
    tutorial.TutoHandZoom = AddHandAt(layer, "TutoHandZoom", globe, &dragArea, kMiddle, {0.0f, 330.0f}, Points::Up,
                                      TutorialPictures::kPinch);
    // On a landscape screen the globe stands in the part the fleet's column leaves free.
    constexpr Vec2 kGlobeMiddle{HudBuilder::kLandscapeFreeMiddle / HudBuilder::kLandscapeWidth, 0.5f};
    // The screen is too short there for the hand above the text: it points up at it from below.
    constexpr Vec2 kHandBelowText{0.0f, -110.0f};  // under the plate, two lines tall at the largest text
    const HintPlacement& text = *tutorial.TutoTextZoom->GetComponent<HintPlacement>();
    InLandscape(*tutorial.TutoTextZoom, kGlobeMiddle, text.offset, text.pivot);
    const float reach = kHandSide * 0.5f + kBob;
    InLandscape(*tutorial.TutoHandZoom, kGlobeMiddle, kHandBelowText - Vec2(0.0f, reach), kMiddle);
}

// The upgrade button under the prompt's dim; in the hangar, the wings' buy button and then the
// back button, each lit in turn by the hangar's dim.
void TutorialBuilder::BuildUpgradeHints(TutorialM& tutorial, Node& layer, GamePanel& panel, HangarManager& hangar) {
    tutorial.TutoHand5 = AddHand(layer, "TutoHand5", Control{panel.upgradebutton.Get()}, Points::Right);
    tutorial.TutoHand6 = AddHand(layer, "TutoHand6", Control{&hangar.wingBuy->GetNode()}, Points::Down);
    tutorial.TutoHand7 = AddHand(layer, "TutoHand7", Control{panel.worldbutton.Get()}, Points::Up);
    AddToDim(*tutorial.blackscreen, {tutorial.TutoHand5.Get()});
    AddToDim(*tutorial.blackscreenUpgrade, {tutorial.TutoHand6.Get(), tutorial.TutoHand7.Get()});
}

// The HUD's tutorial panel moves onto the layer, last; it never shows beside a guided hint. The
// sample's text, on a plate like the guided hints' texts, and its hand hang from the top of a stage
// that stands on the open fleet panel, so its hand lies over the globe. Its touch is on the drag
// area, off until the sample shows.
void TutorialBuilder::BuildSample(engine::Scene& scene, const HudNodes& hud, Node& layer) {
    TutorialPanel& panel = *hud.tutorialPanel;
    panel.GetNode().SetParent(&layer, false);
    const engine::RectData& fleet = *hud.gamePanel->progressPanel->Rect();
    const float stageY = fleet.anchoredPosition.y + fleet.sizeDelta.y * 0.5f + kSampleStage.y * 0.5f;
    Node& stage = kit::UiNode(panel.GetNode(), "Stage", {0.0f, stageY}, kSampleStage, kBottom);
    // On a landscape screen, over the globe's part beside the fleet's column, under the top bar.
    constexpr float kLandscapeStageTop = 300.0f;
    screen::InLandscape(stage, kit::anchor::kTopLeft, {HudBuilder::kLandscapeFreeMiddle, -kLandscapeStageTop - kSampleStage.y * 0.5f},
                        kSampleStage);
    // The plate stands where the sample lays its text out, and keeps still while the text pulses.
    const Vec2 textAt = TutorialSample::kTextAt;
    kit::AddImage(kit::UiNode(stage, "Plate", textAt, kSamplePlate, kTop), palette::kNight.WithAlpha(kPlateAlpha))
        .raycastTarget = false;
    panel.instruction = kit::AddText(kit::UiNode(stage, "Instruction", textAt, kSamplePlate - Vec2(140.0f, 20.0f), kTop),
                                     "", kHintFont);
    panel.instruction->raycastTarget = false;
    panel.instruction->balanced = true;
    // The hand's side of the stage lies left of its middle, so the hand keeps off the upgrade button,
    // which grows leftward with the text.
    Node& handSide = kit::UiNode(stage, "HandSide", {-kSampleHandLeft, 0.0f}, kSampleStage);
    panel.hand = kit::AddImage(kit::UiNode(handSide, "Hand", {0.0f, 0.0f}, Vec2(200.0f), kTop), engine::Color::White(),
                               TutorialPictures::kHandUp);
    panel.hand->raycastTarget = false;
    TutorialSample& sample = scene.CreateNode("TutorialSample").AddComponent<TutorialSample>();
    engine::Button& touch = hud.inputArea->AddComponent<engine::Button>();
    touch.SetEnabled(false);
    kit::Bind(touch, "TutorialSample.KillTutorial", sample, &TutorialSample::KillTutorial);
    sample.touch = touch;
}

}  // namespace skyroutes
