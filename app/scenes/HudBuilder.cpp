// HudBuilder: positions and sizes in units of the 1080x1920 reference canvas; no text is smaller
// than 36 units, so a 540x960 phone still shows it at 18 pixels.
#include "app/scenes/HudBuilder.h"

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/templates/CityPictures.h"
#include "app/templates/CoinTemplate.h"
#include "app/templates/PlaneModelTemplate.h"
#include "app/templates/PlanePictures.h"
#include "app/templates/SettingsPictures.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ListWindowFitter.h"
#include "engine/ui/Modal.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShownWhile.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/economy/ProgressRunning.h"
#include "game/flights/CoinManager.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/CoinPanelObserver.h"
#include "game/flights/ObjectPool.h"
#include "game/frame/BlinkText.h"
#include "game/frame/InputManager.h"
#include "game/frame/NonDrawingGraphic.h"
#include "game/frame/PlayerSettings.h"
#include "game/frame/SettingsPanel.h"
#include "publisher/config/PeloraSDK.h"
#include "publisher/consent/CMP.h"

namespace skyroutes {

using engine::Node;
using engine::TextAnchor;
using engine::Vec2;

namespace {

constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};
constexpr Vec2 kLeft{0.0f, 0.5f};
constexpr Vec2 kRight{1.0f, 0.5f};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kTitleHeight = 100.0f;
constexpr float kCloseHeight = 110.0f;
constexpr float kGap = 20.0f;  // between a window's parts

template <class P>
P& AddPanel(Node& canvas, const char* name) {
    Node& node = kit::Stretch(canvas, name);
    node.AddComponent<engine::CanvasGroup>();
    return node.AddComponent<P>();
}

// A labelled button; binding it is the caller's.
engine::Button& AddButton(Node& parent, const char* name, Vec2 offset, Vec2 size, Vec2 anchor, const char* label,
                          float fontSize, engine::Color color = palette::kAirline, engine::Color labelColor = palette::kText) {
    Node& node = kit::UiNode(parent, name, offset, size, anchor);
    kit::AddImage(node, color);
    kit::AddLabel(node, label, fontSize, labelColor);
    return node.AddComponent<engine::Button>();
}

// A modal window with its title along the top, inside the padding.
Node& AddWindow(Node& parent, const char* name, Vec2 offset, Vec2 size, const char* title) {
    Node& window = kit::ModalWindow(parent, name, offset, size);
    kit::AddText(kit::UiNode(window, "Title", {0.0f, -kit::kPanelPadding - kTitleHeight / 2.0f},
                             {size.x - 2.0f * kit::kPanelPadding, kTitleHeight}, kTop),
                 title, 64.0f, TextAnchor::MiddleCenter, palette::kGold);
    return window;
}

// A scrolling list of `size` at `offset` in `panel`: rows stack from the top of the node it returns,
// and drags over them scroll them rather than turning the globe.
Node& AddList(Node& panel, const char* name, Vec2 offset, Vec2 size, float spacing) {
    Node& viewport = kit::UiNode(panel, name, offset, size);
    viewport.AddComponent<NonDrawingGraphic>();
    viewport.AddComponent<engine::RectMask>();
    Node& content = kit::UiNode(viewport, "Content", {0.0f, 0.0f}, {size.x, 0.0f}, kTop);
    content.EnsureRect().pivot = {0.5f, 1.0f};
    engine::VerticalLayoutGroup& list = content.AddComponent<engine::VerticalLayoutGroup>();
    list.spacing = spacing;
    list.childForceExpandWidth = true;
    list.fitHeight = true;
    viewport.AddComponent<engine::ScrollRect>().content = content;
    return content;
}

// The centre of a window's bottom button, sitting on the padding.
float BottomButtonY(float windowHeight) { return -windowHeight / 2.0f + kit::kPanelPadding + kCloseHeight / 2.0f; }

EndPanelContainer BuildEndLook(Node& panel, const char* name, const char* title) {
    Node& self = kit::Stretch(panel, name);
    kit::AddImage(self, palette::kPanel, "");
    EndPanelContainer look;
    look.self = self;
    look.emojies = {"circle", "rounded", "circle", "rounded", "circle"};
    look.mainEmoji = kit::AddImage(kit::UiNode(self, "Emoji", {0.0f, 300.0f}, {360.0f, 360.0f}), palette::kGold, "circle");
    Node& titleNode = kit::UiNode(self, "Title", {0.0f, 0.0f}, {900.0f, 200.0f});
    look.title = kit::AddImage(titleNode, palette::kAirline);
    look.title->color.a = 0.0f;
    kit::AddLabel(titleNode, title, 96.0f);
    look.continueButton = kit::UiNode(self, "Continue", {0.0f, -400.0f}, {600.0f, 180.0f});
    self.SetActive(false);
    return look;
}

}  // namespace

HudNodes HudBuilder::Build(Node& canvas) {
    HudNodes nodes;
    nodes.inputArea = BuildInputArea(canvas);
    GamePanel& panel = AddPanel<GamePanel>(canvas, "GamePanel");
    nodes.gamePanel = panel;
    BuildTopBar(panel, nodes);
    BuildFleetPanel(panel);
    BuildUpgrade(panel);
    BuildBuyPanel(panel, nodes);
    BuildDestinations(panel, nodes);
    BuildCityPanel(panel, nodes);
    BuildCoins(panel);
    BuildSettingsWindow(panel, *nodes.settings);
    nodes.endPanel = BuildEndPanel(canvas);
    nodes.tutorialPanel = AddPanel<TutorialPanel>(canvas, "TutorialPanel");
    nodes.cover = BuildCover(canvas);
    return nodes;
}

// Drags anywhere the HUD leaves free turn the globe.
Node& HudBuilder::BuildInputArea(Node& canvas) {
    Node& area = kit::Stretch(canvas, "InputArea");
    area.AddComponent<NonDrawingGraphic>();
    area.AddComponent<InputManager>();
    engine::Image& cursor =
        kit::AddImage(kit::UiNode(area, "Cursor", {0.0f, 0.0f}, {56.0f, 56.0f}), palette::kCursor, "circle");
    cursor.raycastTarget = false;
    return area;
}

// Money at the left, then the level, the restart button and the settings slot; the city bar with
// its caption below them; all on a dimmed strip, so that white text stays readable over ice and
// clouds.
void HudBuilder::BuildTopBar(GamePanel& panel, HudNodes& nodes) {
    Node& root = panel.GetNode();
    Node& strip = root.CreateChild("TopStrip");  // across the whole top, however wide the screen
    engine::RectData& band = strip.EnsureRect();
    band.anchorMin = {0.0f, 1.0f};
    band.anchorMax = {1.0f, 1.0f};
    band.pivot = {0.5f, 1.0f};
    band.sizeDelta = {0.0f, 340.0f};
    kit::AddImage(strip, palette::kNight.WithAlpha(0.55f), "").raycastTarget = false;
    Node& coins = kit::AddMoneyBox(root, "CoinPanel").box;
    coins.Find("Coin")->AddComponent<CoinPanelObserver>();  // pulses as each coin of a collect lands on it
    panel.coinPanelRect = coins;
    coins.AddComponent<CoinPanelObserver>();

    panel.levelText = kit::AddNumber(kit::UiNode(root, "Level", {-480.0f, -100.0f}, {200.0f, 100.0f}, kTopRight),
                                     "Level 1", 48.0f);
    Node& restart = kit::UiNode(root, "Restart", {-265.0f, -100.0f}, {190.0f, 100.0f}, kTopRight);
    kit::AddImage(restart, palette::kBarBack);
    kit::AddLabel(restart, "RESTART", 36.0f);
    restart.AddComponent<engine::Button>();  // the game panel adds its listener when it starts
    panel.restartButtonRect = restart;
    nodes.settings = BuildSettings(kit::UiNode(root, "SettingsSlot", {-90.0f, -100.0f}, {120.0f, 120.0f}, kTopRight));

    Node& barNode = kit::UiNode(root, "LevelBar", {0.0f, -235.0f}, {600.0f, 44.0f}, kTop);
    kit::AddImage(barNode, palette::kBarBack);
    engine::Image& fill = kit::AddImage(kit::Stretch(barNode, "Fill", 6.0f), palette::kGold);
    fill.type = engine::ImageType::Filled;
    engine::ProgressBar& bar = barNode.AddComponent<engine::ProgressBar>();
    bar.fill = fill;
    panel.levelbar = bar;
    // Under the bar, so it hides with it while the upgrade panel is open.
    nodes.cityCaption = kit::AddText(kit::UiNode(barNode, "Caption", {0.0f, -62.0f}, {900.0f, 64.0f}), "NEXT: ", 44.0f);
    // The next city stays locked until the bar is full.
    kit::AddIcon(barNode, "Lock", icon::kLocked, icon::Role::Row, palette::kGold, {-332.0f, 0.0f});
}

// The gear at the top right, which opens and closes the settings window; the window itself is
// built over the rest of the game panel (BuildSettingsWindow).
SettingsPanel& HudBuilder::BuildSettings(Node& slot) {
    constexpr float kGear = 120.0f;
    SettingsPanel& panel = slot.AddComponent<SettingsPanel>();
    Node& gear = kit::UiNode(slot, "SettingsButton", {0.0f, -kGear / 2.0f}, {kGear, kGear}, kTop);
    kit::AddImage(gear, palette::kBarBack, "circle");
    panel.settingsButton = gear;
    panel.settingsIcon = kit::AddIcon(gear, "Icon", icon::kSettings, icon::Role::Hud, palette::kText).GetNode();
    kit::Bind(gear.AddComponent<engine::Button>(), "SettingsPanel.OnPressSettingsButton", panel,
              &SettingsPanel::OnPressSettingsButton);
    return panel;
}

namespace {

// The settings window as it shows open, in canvas units: a title, seven rows and the close button.
// It unfolds from the gear at the widget's open scale, so its body is drawn at the inverse of it.
constexpr float kSettingsWidth = 960.0f;
constexpr float kSettingsRow = 120.0f;
constexpr float kSettingsRowGap = 16.0f;
constexpr int kSettingsRows = 7;
constexpr float kSettingsHeight = 2.0f * kit::kPanelPadding + kTitleHeight + kSettingsRowGap +
                                  kSettingsRows * kSettingsRow + (kSettingsRows - 1) * kSettingsRowGap + 24.0f + kCloseHeight;
constexpr float kRowWidth = kSettingsWidth - 2.0f * kit::kPanelPadding;
constexpr float kRowEnd = kRowWidth / 2.0f - kit::kPanelPadding;  // where a row's control ends
// Under the gear, its right edge under the gear's: from the top of the settings slot.
constexpr Vec2 kSettingsAt{60.0f - kSettingsWidth / 2.0f, -150.0f - kSettingsHeight / 2.0f};
constexpr float kToggleSize = 150.0f;  // the sound and vibration buttons, drawn at the open scale

float SettingsRowY(int row) {
    return kSettingsHeight / 2.0f - kit::kPanelPadding - kTitleHeight - kSettingsRowGap - kSettingsRow / 2.0f -
           static_cast<float>(row) * (kSettingsRow + kSettingsRowGap);
}

// A row of the window: its card, the setting's icon and its name.
Node& AddSettingsRow(Node& window, const char* name, int row, icon::Glyph glyph, const char* label, float labelWidth) {
    Node& node = kit::UiNode(window, name, {0.0f, SettingsRowY(row)}, {kRowWidth, kSettingsRow});
    kit::AddImage(node, palette::kPanel);
    const float left = -kRowWidth / 2.0f + kit::kPanelPadding;
    kit::AddIcon(node, "Icon", glyph, icon::Role::Row, palette::kAirline, {left + 20.0f, 0.0f});
    kit::AddText(kit::UiNode(node, "Label", {left + 64.0f + labelWidth / 2.0f, 0.0f}, {labelWidth, kSettingsRow}),
                 label, 40.0f, TextAnchor::MiddleLeft, palette::kText);
    return node;
}

// An on/off switch at the row's end; the whole row takes the tap.
SettingSwitch& AddSettingSwitch(Node& row) {
    constexpr Vec2 kTrack{170.0f, 76.0f};
    constexpr float kKnob = 60.0f;
    Node& track = kit::UiNode(row, "Switch", {kRowEnd - kTrack.x / 2.0f, 0.0f}, kTrack);
    SettingSwitch& shown = track.AddComponent<SettingSwitch>();
    shown.track = kit::AddImage(track, palette::kLine);
    shown.track->raycastTarget = false;
    Node& knob = kit::UiNode(track, "Knob", {0.0f, 0.0f}, {kKnob, kKnob});
    kit::AddImage(knob, palette::kText, "circle").raycastTarget = false;
    shown.knob = knob;
    shown.knobTravel = (kTrack.x - kKnob) / 2.0f - 8.0f;
    shown.state = kit::AddText(kit::UiNode(track, "State", {0.0f, 0.0f}, {90.0f, kTrack.y}), SettingSwitch::kOffText,
                               36.0f, TextAnchor::MiddleCenter, palette::kText);
    shown.state->raycastTarget = false;
    shown.onTrack = palette::kAirline;
    shown.offTrack = palette::kLine;
    row.AddComponent<engine::Button>();
    return shown;
}

// The text sizes side by side at the row's end, each its own button.
SettingChoice& AddTextSizeChoice(Node& row, SettingsPanel& panel) {
    constexpr Vec2 kSegment{150.0f, 84.0f};
    constexpr float kStep = kSegment.x + 10.0f;
    SettingChoice& choice = row.AddComponent<SettingChoice>();
    choice.chosenFill = palette::kAirline;
    choice.otherFill = palette::kLine;
    choice.chosenText = palette::kText;
    choice.otherText = palette::kMuted;
    const int count = static_cast<int>(PlayerSettings::kTextSizes.size());
    for (int i = 0; i < count; ++i) {
        const int percent = PlayerSettings::kTextSizes[static_cast<std::size_t>(i)];
        const float x = kRowEnd - kSegment.x / 2.0f - static_cast<float>(count - 1 - i) * kStep;
        Node& segment = kit::UiNode(row, "Size" + std::to_string(percent), {x, 0.0f}, kSegment);
        SettingChoice::Segment shown{percent, kit::AddImage(segment, palette::kLine), {}, {}};
        shown.label = kit::AddLabel(segment, std::to_string(percent) + " %", 36.0f, palette::kMuted);
        shown.label->raycastTarget = false;
        Node& mark = kit::UiNode(segment, "Mark", {0.0f, 8.0f}, {kSegment.x - 50.0f, 6.0f}, {0.5f, 0.0f});
        kit::AddImage(mark, palette::kGold, "").raycastTarget = false;
        shown.mark = mark;
        choice.segments.push_back(shown);
        segment.AddComponent<engine::Button>().AddListener(
            "SettingsPanel.OnPressTextSizeButton", [ref = engine::Ref<SettingsPanel>(panel), percent] {
                if (SettingsPanel* p = ref.Get()) p->OnPressTextSizeButton(percent);
            });
    }
    return choice;
}

// A row that opens another screen: the whole row is its button, with a chevron at its end.
engine::Button& AddSettingsLink(Node& window, const char* name, int row, icon::Glyph glyph, const char* label) {
    Node& node = AddSettingsRow(window, name, row, glyph, label, 600.0f);
    kit::AddIcon(node, "Chevron", icon::kRight, icon::Role::Row, palette::kMuted, {kRowEnd - 20.0f, 0.0f});
    return node.AddComponent<engine::Button>();
}

}  // namespace

// Over everything else of the game panel: the backdrop, then the window that unfolds from the gear
// with the sound and vibration buttons on their rows. The sheet that holds them lies where the
// gear's slot does, so that folded they all sit on the gear.
void HudBuilder::BuildSettingsWindow(GamePanel& game, SettingsPanel& panel) {
    Node& root = game.GetNode();
    Node& backdrop = kit::Stretch(root, "SettingsBackdrop");
    kit::AddImage(backdrop, engine::Modal::kDim, "");  // takes the taps that miss the window
    panel.backdrop = backdrop;
    const engine::RectData& slot = panel.GetNode().EnsureRect();
    Node& sheet = kit::UiNode(root, "SettingsSheet", slot.anchoredPosition, slot.sizeDelta, kTopRight);

    const float open = SettingsPanel::kOpenScale;
    Node& unfolding = kit::UiNode(sheet, "SettingsWindow", kSettingsAt, {kSettingsWidth, kSettingsHeight}, kTop);
    Node& window = kit::UiNode(unfolding, "Body", {0.0f, 0.0f}, {kSettingsWidth, kSettingsHeight});
    window.SetLocalScale(engine::Vec3(1.0f / open));
    kit::AddPanelLook(window);
    kit::AddText(kit::UiNode(window, "Title", {0.0f, -kit::kPanelPadding - kTitleHeight / 2.0f},
                             {kRowWidth, kTitleHeight}, kTop),
                 "SETTINGS", 64.0f, TextAnchor::MiddleCenter, palette::kGold);

    AddSettingsRow(window, "Sound", 0, icon::kSoundOn, "SOUND", 560.0f);
    AddSettingsRow(window, "Vibration", 1, icon::kVibration, "VIBRATION", 560.0f);
    panel.textSizeChoice = AddTextSizeChoice(AddSettingsRow(window, "TextSize", 2, icon::kTextSize, "TEXT SIZE", 290.0f), panel);
    Node& motion = AddSettingsRow(window, "ReduceMotionButton", 3, icon::kMotion, "REDUCE MOTION", 560.0f);
    panel.reduceMotionSwitch = AddSettingSwitch(motion);
    kit::Bind(*motion.GetComponent<engine::Button>(), "SettingsPanel.OnPressReduceMotionButton", panel,
              &SettingsPanel::OnPressReduceMotionButton);
    Node& notices = AddSettingsRow(window, "LandingNoticesButton", 4, icon::kNotice, "LANDING NOTICES", 560.0f);
    panel.landingNoticesSwitch = AddSettingSwitch(notices);
    kit::Bind(*notices.GetComponent<engine::Button>(), "SettingsPanel.OnPressLandingNoticesButton", panel,
              &SettingsPanel::OnPressLandingNoticesButton);
    AddSettingsLink(window, "PrivacyButton", 5, icon::kPrivacy, "PRIVACY")
        .AddListener("CMP.OpenSettingsScreen", [] { publisher::CMP::OpenSettingsScreen(); });
    AddSettingsLink(window, "RateUsButton", 6, icon::kVip, "RATE US")
        .AddListener("PeloraSDK.OpenRateUsScreen", [] { publisher::PeloraSDK::OpenRateUsScreen(); });
    kit::Bind(AddButton(window, "Close", {0.0f, BottomButtonY(kSettingsHeight)}, {360.0f, kCloseHeight}, kCentre, "CLOSE", 44.0f),
              "SettingsPanel.CloseSettings", panel, &SettingsPanel::CloseSettings);
    panel.moreEntries = {{unfolding, unfolding.AddComponent<engine::CanvasGroup>()}};

    // On the rows' ends, as the window shows open.
    const auto addToggle = [&](const char* name, int row) -> engine::Image& {
        const Vec2 at = kSettingsAt + Vec2{kRowEnd - kToggleSize * open / 2.0f, SettingsRowY(row)};
        Node& node = kit::UiNode(sheet, name, at, {kToggleSize, kToggleSize}, kTop);
        engine::Image& picture = kit::AddImage(node, engine::Color::White(), "");
        node.AddComponent<engine::Button>();
        return picture;
    };
    panel.soundImg = addToggle("SoundButton", 0);
    panel.vibrationImg = addToggle("VibrationButton", 1);
    panel.soundButton = panel.soundImg->GetNode();
    panel.vibrationButton = panel.vibrationImg->GetNode();
    panel.soundSprites = {SettingsPictures::kSoundOn, SettingsPictures::kSoundOff};
    panel.vibrationSprites = {SettingsPictures::kVibrationOn, SettingsPictures::kVibrationOff};
    kit::Bind(*panel.soundButton->GetComponent<engine::Button>(), "SettingsPanel.OnPressSoundButton", panel,
              &SettingsPanel::OnPressSoundButton);
    kit::Bind(*panel.vibrationButton->GetComponent<engine::Button>(), "SettingsPanel.OnPressVibrationButton", panel,
              &SettingsPanel::OnPressVibrationButton);
}

// At the bottom: the add-plane (buy) button, the plane counter and the open and close buttons in
// the header, the plane cards in a scroll list under it.
void HudBuilder::BuildFleetPanel(GamePanel& panel) {
    Node& fleet = kit::UiNode(panel.GetNode(), "Fleet", {0.0f, kFleetOpenY}, {1040.0f, 640.0f}, kBottom);
    kit::AddPanelLook(fleet);
    ProgressRunning& running = fleet.AddComponent<ProgressRunning>();
    engine::Animator& animator = fleet.AddComponent<engine::Animator>();
    for (auto [trigger, y] : {std::pair{ProgressRunning::kOpenTrigger, kFleetOpenY}, std::pair{ProgressRunning::kCloseTrigger, kFleetClosedY}})
        animator.SetClip(trigger, [node = engine::Ref<Node>(fleet), y] {
            if (node) engine::Tween::AnchorPos(*node, {0.0f, y}, kFleetSlideSeconds).SetMotion(engine::Motion::Decorative);
        });
    panel.progressPanel = fleet;

    Node& header = kit::UiNode(fleet, "Header", {0.0f, -60.0f}, {1000.0f, 100.0f}, kTop);
    engine::Button& add =
        AddButton(header, "AddPlane", {140.0f, 0.0f}, {260.0f, 90.0f}, kLeft, "+ PLANE", 44.0f, palette::kGold, palette::kNight);
    kit::Bind(add, "ProgressRunning.AddPlane", running, &ProgressRunning::AddPlane);
    running.addbutton = add.GetNode();
    kit::AddIcon(header, "FleetIcon", icon::kFlight, icon::Role::Button, palette::kAirline, {-190.0f, 0.0f});
    kit::AddText(kit::UiNode(header, "FleetLabel", {-70.0f, 0.0f}, {180.0f, 90.0f}), "FLEET", 44.0f);
    panel.totaltext = kit::AddNumber(kit::UiNode(header, "PlaneCount", {110.0f, 0.0f}, {180.0f, 90.0f}), "0 / 1", 44.0f,
                                     TextAnchor::MiddleCenter, palette::kGold);
    engine::Button& open = AddButton(header, "Open", {-110.0f, 0.0f}, {200.0f, 90.0f}, kRight, "OPEN", 40.0f);
    kit::Bind(open, "ProgressRunning.OpenPanel", running, &ProgressRunning::OpenPanel);
    running.open = open.GetNode();
    engine::Button& close = AddButton(header, "Close", {-110.0f, 0.0f}, {200.0f, 90.0f}, kRight, "CLOSE", 40.0f);
    kit::Bind(close, "ProgressRunning.ClosePanel", running, &ProgressRunning::ClosePanel);
    running.close = close.GetNode();

    // Clear of the header: the cards scroll between it and the panel's foot.
    Node& content = AddList(fleet, "Cards", {0.0f, -60.0f}, {1000.0f, 500.0f}, 12.0f);
    running.content = content;
    running.rectCity = content.Parent();
    AddEmptyFleetNote(fleet, content);
}

// Until the first plane's card comes, the cards' place says what it is for.
void HudBuilder::AddEmptyFleetNote(Node& fleet, Node& cards) {
    Node& note = kit::UiNode(fleet, "EmptyNote", {0.0f, -40.0f}, {860.0f, 200.0f});
    kit::AddIcon(note, "Icon", icon::kFlight, icon::Role::Hud, palette::kLine, {0.0f, 55.0f});
    engine::Text& text = kit::AddText(kit::UiNode(note, "Text", {0.0f, -35.0f}, {860.0f, 110.0f}),
                                      "YOUR PLANES PARK HERE", 44.0f, TextAnchor::MiddleCenter, palette::kMuted);
    text.raycastTarget = false;
    engine::ShownWhile& empty = fleet.AddComponent<engine::ShownWhile>();
    empty.condition = [list = engine::Ref<Node>(cards)] {
        if (!list) return false;
        for (const auto& card : list->Children())
            if (card->ActiveSelf()) return false;
        return true;
    };
    empty.shown = {note};
}

// The way into the hangar above the fleet panel, hidden until the tutorial lets the player in; the
// hangar builder binds it, since the hangar's panel is the upgrade panel it opens.
void HudBuilder::BuildUpgrade(GamePanel& panel) {
    Node& root = panel.GetNode();
    engine::Button& upgrade = AddButton(root, "Upgrade", {-190.0f, 760.0f}, {320.0f, 110.0f}, kBottomRight, "UPGRADE", 44.0f);
    kit::AddLeadingIcon(upgrade.GetNode(), icon::kHangar, palette::kText);
    upgrade.GetNode().SetActive(false);
    panel.upgradebutton = upgrade.GetNode();
    // A hint, not a second button: on a plate like the tutorial's texts, pointing down at its control.
    Node& hint = kit::UiNode(upgrade.GetNode(), "Hint", {0.0f, 115.0f}, {220.0f, 90.0f});
    kit::AddImage(hint, palette::kNight.WithAlpha(0.88f)).raycastTarget = false;
    kit::AddText(kit::UiNode(hint, "Label", {-25.0f, 0.0f}, {140.0f, 80.0f}), "TAP!", 44.0f, TextAnchor::MiddleCenter,
                 palette::kGold)
        .raycastTarget = false;
    kit::AddIcon(hint, "Arrow", icon::kPointDown, icon::Role::Button, palette::kGold, {65.0f, 0.0f});
    hint.AddComponent<BlinkText>();
    hint.SetActive(false);
    panel.upgradecursor = hint;
}

// The market component lives outside the panel, so that it is awake to rebuild stored planes
// while the panel is shut; the carousel shows one tier between the arrows. The window stands just
// under the money, which stays in sight while the player shops.
void HudBuilder::BuildBuyPanel(GamePanel& panel, HudNodes& nodes) {
    constexpr Vec2 kSize{960.0f, 1100.0f};
    Node& window = AddWindow(panel.GetNode(), "BuyPanel", {0.0f, 50.0f}, kSize, "BUY A PLANE");
    Node& market = kit::UiNode(window, "Market", {0.0f, 0.0f}, {880.0f, 760.0f});
    PlaneMarket& component = panel.GetNode().CreateChild("PlaneMarket").AddComponent<PlaneMarket>();
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) BuildMarketTier(market, component, tier);
    engine::Button& left = AddButton(market, "Left", {70.0f, 60.0f}, {120.0f, 160.0f}, kLeft, "", 72.0f);
    kit::AddIcon(left.GetNode(), "Icon", icon::kLeft, icon::Role::Hud, palette::kText);
    kit::Bind(left, "PlaneMarket.LeftArrow", component, &PlaneMarket::LeftArrow);
    engine::Button& right = AddButton(market, "Right", {-70.0f, 60.0f}, {120.0f, 160.0f}, kRight, "", 72.0f);
    kit::AddIcon(right.GetNode(), "Icon", icon::kRight, icon::Role::Hud, palette::kText);
    kit::Bind(right, "PlaneMarket.RightArrow", component, &PlaneMarket::RightArrow);
    nodes.market = component;
    engine::Button& close = AddButton(window, "Close", {0.0f, BottomButtonY(kSize.y)}, {400.0f, kCloseHeight}, kCentre,
                                      "CLOSE", 44.0f);
    kit::Bind(close, "GamePanel.PSalesClose", panel, &GamePanel::PSalesClose);
    window.SetActive(false);
    panel.buyPanel = window;
}

namespace {

// What a new plane of the tier sets out with: its range once its card adds the starting distance
// levels, and its speed with the tier's bonus.
std::string FiguresLine(const PlaneTier& figures) {
    const int range = figures.maxDistance + ItemPlane::kDefaultDistance * ItemPlane::kRangePerLevel;
    const int speed = ItemPlane::kDefaultSpeed + figures.extraTypeSpeed;
    return "RANGE " + std::to_string(range) + " KM   SPEED " + std::to_string(speed);
}

// Which of the tiers the page shows: a dot for each, the page's own in gold.
void AddTierDots(Node& page, int tier) {
    constexpr float kDot = 22.0f;
    constexpr float kPitch = 44.0f;
    Node& dots = kit::UiNode(page, "TierDots", {0.0f, 365.0f}, {kPitch * PlaneModelTemplate::kTiers, kDot});
    for (int dot = 1; dot <= PlaneModelTemplate::kTiers; ++dot) {
        const float x = (static_cast<float>(dot) - (PlaneModelTemplate::kTiers + 1) * 0.5f) * kPitch;
        kit::AddImage(kit::UiNode(dots, "Dot", {x, 0.0f}, {kDot, kDot}), dot == tier ? palette::kGold : palette::kLine,
                      "circle")
            .raycastTarget = false;
    }
}

}  // namespace

// One carousel page: the tier's plane in its colours, its name, figures, price and buy button; a
// purchase that cannot be made dims the button and says why above it.
void HudBuilder::BuildMarketTier(Node& market, PlaneMarket& component, int tier) {
    using Buy = void (PlaneMarket::*)();
    static constexpr Buy kBuy[] = {&PlaneMarket::LevelOne, &PlaneMarket::LevelTwo, &PlaneMarket::LevelThree, &PlaneMarket::LevelFour};
    static constexpr const char* kHandler[] = {"PlaneMarket.LevelOne", "PlaneMarket.LevelTwo", "PlaneMarket.LevelThree",
                                               "PlaneMarket.LevelFour"};
    const PlaneTier& figures = PlaneModelTemplate::Tier(tier);
    Node& page = kit::Stretch(market, "Tier-" + std::to_string(tier));
    kit::AddImage(kit::UiNode(page, "Picture", {0.0f, 160.0f}, {360.0f, 360.0f}), engine::Color::White(),
                  PlanePictures::Name(tier));
    kit::AddText(kit::UiNode(page, "Name", {0.0f, -75.0f}, {600.0f, 90.0f}), figures.name, 64.0f,
                 TextAnchor::MiddleCenter, palette::kGold);
    kit::AddIcon(page, "RangeIcon", icon::kRange, icon::Role::Row, palette::kMuted, {-370.0f, -150.0f});
    kit::AddText(kit::UiNode(page, "Figures", {20.0f, -150.0f}, {740.0f, 60.0f}), FiguresLine(figures), 40.0f);
    AddTierDots(page, tier);
    engine::Button& buy = AddButton(page, "Buy", {0.0f, 70.0f}, {460.0f, 120.0f}, kBottom, "", 56.0f, palette::kGold, palette::kNight);
    engine::Text* price = buy.GetNode().GetComponentInChildren<engine::Text>();
    price->minFontSize = kit::kSmallestText;
    kit::AddLeadingIcon(buy.GetNode(), icon::kPaid, palette::kNight);
    // The market says which of its refusals holds.
    Node& refusal = kit::UiNode(page, "Refusal", {0.0f, -215.0f}, {800.0f, 50.0f});
    kit::AddText(refusal, PlaneMarket::CaptionOf(PlaneMarket::Refusal::NotEnoughMoney), kit::kSmallestText,
                 TextAnchor::MiddleCenter, palette::kMuted);
    buy.disabledMark = refusal;
    kit::Bind(buy, kHandler[tier - 1], component, kBuy[tier - 1]);
    engine::Ref<engine::Text>* labels[] = {&component.onePrice, &component.twoPrice, &component.threePrice, &component.fourPrice};
    engine::Ref<engine::Button>* buttons[] = {&component.oneBuy, &component.twoBuy, &component.threeBuy, &component.fourBuy};
    engine::Ref<Node>* previews[] = {&component.plane1, &component.plane2, &component.plane3, &component.plane4};
    *labels[tier - 1] = price;
    *buttons[tier - 1] = buy;
    *previews[tier - 1] = page;
    page.SetActive(tier == 1);
}

// The destination list over the globe's lower half; rows come from the "parent" template and
// scroll between the title and the close button, never under either. The window is as tall as its
// rows need, up to its most.
void HudBuilder::BuildDestinations(GamePanel& panel, HudNodes& nodes) {
    constexpr Vec2 kSize{1040.0f, 1000.0f};
    Node& window = AddWindow(panel.GetNode(), "Destinations", {0.0f, -180.0f}, kSize, "WHERE TO?");
    const float top = kit::kPanelPadding + kTitleHeight + kGap;
    const float bottom = kit::kPanelPadding + kCloseHeight + kGap;
    Node& content = AddList(window, "Rows", {0.0f, (bottom - top) / 2.0f},
                            {kSize.x - 2.0f * kit::kPanelPadding, kSize.y - top - bottom}, 14.0f);
    engine::ListWindowFitter& fitter = window.AddComponent<engine::ListWindowFitter>();
    fitter.list = content.GetComponent<engine::VerticalLayoutGroup>();
    fitter.viewport = content.Parent();
    fitter.around = top + bottom;
    fitter.maxListHeight = kSize.y - top - bottom;
    CityScroll& scroll = window.AddComponent<CityScroll>();
    scroll.content = content;
    engine::Button& close = AddButton(window, "Close", {0.0f, kit::kPanelPadding + kCloseHeight / 2.0f},
                                      {400.0f, kCloseHeight}, kBottom, "CLOSE", 44.0f);
    kit::Bind(close, "CityScroll.Exit", scroll, &CityScroll::Exit);
    window.SetActive(false);
    nodes.destinations = scroll;
}

// The coins of a collect burst fly over the HUD to the coin icon of the money panel.
void HudBuilder::BuildCoins(GamePanel& panel) {
    Node& node = panel.GetNode().CreateChild("Coins");
    ObjectPool& pool = node.AddComponent<ObjectPool>();
    pool.objectToPool = CoinTemplate::kPath;
    pool.initPoolSize = ItemPlane::kCoins;
    pool.parent = panel.GetNode();
    CoinManager& coins = node.AddComponent<CoinManager>();
    coins.objectPool = pool;
    coins.target = panel.coinPanelRect ? panel.coinPanelRect->Find("Coin") : nullptr;
}

// Child 0 is the badge, whose child 1 is the picture: the world sets both for the new city (its
// globe, and the plate with its name across the globe's foot); the ring frames the globe.
void HudBuilder::BuildCityPanel(GamePanel& panel, HudNodes& nodes) {
    Node& window = kit::ModalWindow(panel.GetNode(), "CityPanel", {0.0f, 120.0f}, {900.0f, 1000.0f});
    Node& badge = kit::UiNode(window, "Badge", {0.0f, 80.0f}, {440.0f, 440.0f});
    kit::AddImage(badge, engine::Color::White(), "");
    kit::AddImage(kit::Stretch(badge, "Ring", -14.0f), engine::Color::White(), CityPictures::kRing);
    kit::AddImage(kit::UiNode(badge, "Picture", {0.0f, -190.0f}, {500.0f, 110.0f}), engine::Color::White(), "");
    kit::AddIcon(window, "Reward", icon::kReward, icon::Role::Hud, palette::kGold, {0.0f, -70.0f}, kTop);
    kit::AddText(kit::UiNode(window, "Title", {0.0f, -150.0f}, {820.0f, 100.0f}, kTop), "NEW CITY!", 72.0f,
                 TextAnchor::MiddleCenter, palette::kGold);
    // Between the city's name plate and the button, clear of both.
    kit::AddText(kit::UiNode(window, "Message", {0.0f, -238.0f}, {820.0f, 110.0f}), "A NEW AIRPORT JOINS YOUR ROUTES",
                 44.0f)
        .balanced = true;
    engine::Button& go = AddButton(window, "Continue", {0.0f, 120.0f}, {560.0f, 140.0f}, kBottom, "CONTINUE", 52.0f);
    kit::Bind(go, "GamePanel.CloseCityPanel", panel, &GamePanel::CloseCityPanel);
    nodes.cityContinue = go;
    window.SetActive(false);
    panel.cityPanel = window;
}

EndPanel& HudBuilder::BuildEndPanel(Node& canvas) {
    EndPanel& panel = AddPanel<EndPanel>(canvas, "EndPanel");
    panel.success = BuildEndLook(panel.GetNode(), "Success", "WELL DONE");
    panel.fail = BuildEndLook(panel.GetNode(), "Fail", "TRY AGAIN");
    for (EndPanelContainer* look : {&panel.success, &panel.fail}) {
        Node& button = *look->continueButton;
        kit::AddImage(button, palette::kAirline);
        kit::AddLabel(button, "CONTINUE", 64.0f);
        kit::Bind(button.AddComponent<engine::Button>(), "EndPanel.OnPressRestart", panel, &EndPanel::OnPressRestart);
    }
    return panel;
}

// Over everything, taking every tap, until the world is ready.
Node& HudBuilder::BuildCover(Node& canvas) {
    Node& cover = kit::Stretch(canvas, "Cover");
    kit::AddImage(cover, palette::kNight, "");
    kit::AddText(kit::UiNode(cover, "Title", {0.0f, 0.0f}, {1000.0f, 220.0f}), "<b>SKYROUTES</b>", 150.0f,
                 TextAnchor::MiddleCenter, palette::kGold)
        .minFontSize = 100.0f;  // on one line, however narrow the screen
    return cover;
}

}  // namespace skyroutes
