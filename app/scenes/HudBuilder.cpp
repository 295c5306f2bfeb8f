// HudBuilder: positions and sizes in units of the 1080x1920 reference canvas; no text is smaller
// than 36 units, so a 540x960 phone still shows it at 18 pixels. On a landscape screen the canvas
// is 1920x1080 and the windows take their landscape rects (kit::InLandscape): wider and shorter,
// in two columns where they are tall, holding their texts at every text size.
#include "app/scenes/HudBuilder.h"

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/templates/CityPictures.h"
#include "app/templates/CoinTemplate.h"
#include "app/templates/GlobePictures.h"
#include "app/templates/PlaneModelTemplate.h"
#include "app/templates/PlanePictures.h"
#include "app/templates/SettingsPictures.h"
#include "app/templates/WelcomeRowTemplate.h"
#include "engine/render/AnchorKeepOut.h"
#include "engine/math/Numbers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawerSlide.h"
#include "engine/ui/ListWindowFitter.h"
#include "engine/ui/Modal.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShownWhile.h"
#include "engine/ui/TextWidthFitter.h"
#include "engine/ui/TurnsWithScreen.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/economy/NewestCardReveal.h"
#include "game/economy/ProgressRunning.h"
#include "game/economy/WelcomeBack.h"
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
using engine::Vec3;

namespace {

using kit::anchor::kTopLeft;
using kit::anchor::kTopRight;
using kit::anchor::kTop;
using kit::anchor::kBottom;
using kit::anchor::kBottomRight;
using kit::anchor::kLeft;
using kit::anchor::kRight;
using kit::anchor::kCentre;
constexpr float kTitleHeight = 100.0f;
constexpr float kCloseHeight = 110.0f;
constexpr float kGap = 20.0f;  // between a window's parts
constexpr auto kFixed = engine::ScalesWithText::Axes::Neither;  // a box laid out anew at chosen text sizes
constexpr auto kWider = engine::ScalesWithText::Axes::Width;    // a window's bottom button keeps to its padding
constexpr float kLargerTextScales[] = {1.25f, 1.5f};  // the text sizes the player can choose beyond the first

// A rect `offset` from its parent's point `anchor`, its own point `pivot` there.
engine::RectData Placed(Vec2 anchor, Vec2 offset, Vec2 size, Vec2 pivot = kCentre) {
    engine::RectData rect;
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    rect.pivot = pivot;
    return rect;
}

// A rect over its whole parent but for `inset` (x at each side, y shared between top and
// bottom), its middle moved by `offset`.
engine::RectData Filling(Vec2 inset, Vec2 offset) {
    engine::RectData rect;
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = -inset;
    rect.anchoredPosition = offset;
    return rect;
}
// A landscape window's middle: a little low, leaving the top bar's money in sight over it.
constexpr float kLandscapeWindowY = -60.0f;

// A round HUD button with its icon: ringed in the line colour so it reads over the sky as on the bar.
engine::Icon& AddRoundButtonLook(Node& button, icon::Glyph glyph) {
    engine::Image& disc = kit::AddImage(button, palette::kPanel, "circle");
    disc.borderWidth = 3.0f * kit::kPanelBorder;
    disc.borderColor = palette::kAirline;
    return kit::AddIcon(button, "Icon", glyph, icon::Role::Hud, palette::kText);
}

template <class P>
P& AddPanel(Node& canvas, const char* name) {
    Node& node = kit::Stretch(canvas, name);
    node.AddComponent<engine::CanvasGroup>();
    return node.AddComponent<P>();
}

// A labelled button, which grows with its label along `grows`; binding it is the caller's.
engine::Button& AddButton(Node& parent, const char* name, Vec2 offset, Vec2 size, Vec2 anchor, const char* label,
                          float fontSize, engine::Color color = palette::kAirline, engine::Color labelColor = palette::kText,
                          engine::ScalesWithText::Axes grows = engine::ScalesWithText::Axes::Both) {
    Node& node = kit::UiNode(parent, name, offset, size, anchor);
    kit::AddImage(node, color);
    kit::AddLabel(node, label, fontSize, labelColor);
    if (*label) kit::GrowsWithText(node, grows);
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

// A window's rect while the screen is landscape: its title spans it as in portrait.
void WindowInLandscape(Node& window, Vec2 size, float y = kLandscapeWindowY) {
    kit::InLandscape(window, {0.0f, y}, size);
    Node& title = *window.Find("Title");
    kit::InLandscape(title, title.EnsureRect().anchoredPosition, {size.x - 2.0f * kit::kPanelPadding, kTitleHeight});
}

// A list's width (and its viewport's height) while the screen is landscape.
void ListInLandscape(Node& content, float width, float height) {
    Node& viewport = *content.Parent();
    kit::InLandscape(viewport, viewport.EnsureRect().anchoredPosition, {width, height});
    kit::InLandscape(content, content.EnsureRect().anchoredPosition, {width, content.EnsureRect().sizeDelta.y});
}

// A scrolling list of `size` at `offset` in `panel`: rows stack from the top of the node it returns,
// and drags over them scroll them rather than turning the globe. Its bar stands in the panel's margin.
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
    engine::ScrollRect& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.content = content;
    // Halfway across the margin between the list and the panel's right edge.
    const float margin = engine::UiLayout::LocalSize(panel).x / 2.0f - (offset.x + size.x / 2.0f);
    kit::ShowScrolling(scroll, margin / 2.0f);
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

constexpr float kPageWidth = 936.0f;

Node& AddHeading(Node& page, const char* name, const char* text) {
    Node& node = kit::UiNode(page, name, {0.0f, 0.0f}, {kPageWidth, 64.0f});
    kit::AddText(node, text, 40.0f, TextAnchor::MiddleLeft, palette::kGold).minFontSize = 28.0f;  // one line at every size
    return node;
}

engine::BarChart& AddChart(Node& page, const char* name, int labelEvery) {
    engine::BarChart& chart = kit::UiNode(page, name, {0.0f, 0.0f}, {kPageWidth, 420.0f}).AddComponent<engine::BarChart>();
    chart.barColor = palette::kGold;
    chart.gridColor = palette::kLine;
    chart.labelColor = palette::kMuted;
    chart.labelSize = kit::kSmallestText;
    chart.valueAxisWidth = 190.0f;
    chart.labelEvery = labelEvery;
    chart.format = [](std::int64_t value) { return engine::FormatGrouped(value); };
    return chart;
}

// A list that rows are made into, and the line shown in its place while it has none.
Node& AddRowList(Node& page, const char* name, const char* emptyLine, engine::Ref<Node>& empty) {
    Node& list = kit::UiNode(page, name, {0.0f, 0.0f}, {kPageWidth, 0.0f});
    engine::VerticalLayoutGroup& rows = list.AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = 12.0f;
    rows.childForceExpandWidth = true;
    rows.fitHeight = true;
    Node& line = kit::UiNode(page, std::string(name) + "Empty", {0.0f, 0.0f}, {kPageWidth, 80.0f});
    kit::AddText(line, emptyLine, kit::kSmallestText, TextAnchor::MiddleLeft, palette::kMuted);
    line.SetActive(false);
    empty = line;
    return list;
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
    BuildStatistics(panel, nodes);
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
    cursor.SetEnabled(showTouches);  // it follows the pointer unseen unless asked for
    return area;
}

namespace {

// Across the whole top, however wide the screen: night behind the HUD's top controls that fades out
// below them, so white text stays readable over ice and clouds and the globe runs under the HUD
// without a hard edge. The globe's labels keep off its solid part, which it returns.
Node& BuildTopShade(Node& root) {
    constexpr float kSolidHeight = 340.0f;
    Node& strip = root.CreateChild("TopStrip");
    engine::RectData& band = strip.EnsureRect();
    band.anchorMin = {0.0f, 1.0f};
    band.anchorMax = {1.0f, 1.0f};
    band.pivot = {0.5f, 1.0f};
    band.sizeDelta = {0.0f, kSolidHeight / GlobePictures::kShadeSolid};
    kit::AddImage(strip, engine::Color::White(), GlobePictures::kTopShade).raycastTarget = false;
    // At 150 % the restart button takes a second row under the gear, and the bar moves below it.
    constexpr float kSolidAtLargest = 490.0f;
    engine::ScalesWithText::On(strip, kFixed)
        .SizeAt(1.25f, band.sizeDelta)
        .SizeAt(1.5f, {0.0f, kSolidAtLargest / GlobePictures::kShadeSolid});
    // Landscape keeps the top controls on one row: the solid ends just under the city bar's
    // caption, which only grows with the text, so the globe below it has the most room.
    constexpr float kLandscapeSolidAtLargest = 372.0f;
    const auto solidOf = [&band](float height) {
        engine::RectData rect = band;
        rect.sizeDelta = {0.0f, height / GlobePictures::kShadeSolid};
        return rect;
    };
    engine::TurnsWithScreen::On(strip, solidOf(kSolidHeight))
        .LandscapeAt(1.25f, solidOf(kSolidHeight))
        .LandscapeAt(1.5f, solidOf(kLandscapeSolidAtLargest));
    // The shade picture's solid share of the strip, so it grows with the strip.
    Node& solid = strip.CreateChild("Solid");
    engine::RectData& part = solid.EnsureRect();
    part.anchorMin = {0.0f, 1.0f - GlobePictures::kShadeSolid};
    part.anchorMax = {1.0f, 1.0f};
    part.pivot = {0.5f, 1.0f};
    part.sizeDelta = {0.0f, 0.0f};
    solid.AddComponent<engine::AnchorKeepOut>();
    return solid;
}

}  // namespace

// Money at the left, then the level, the restart button and the settings slot; the city bar with
// its caption below them; all on the top shade.
void HudBuilder::BuildTopBar(GamePanel& panel, HudNodes& nodes) {
    Node& root = panel.GetNode();
    nodes.topShade = BuildTopShade(root);
    Node& coins = kit::AddMoneyBox(root, "CoinPanel").box;
    coins.Find("Coin")->AddComponent<CoinPanelObserver>();  // pulses as each coin of a collect lands on it
    panel.coinPanelRect = coins;
    coins.AddComponent<CoinPanelObserver>();

    Node& level = kit::UiNode(root, "Level", {-480.0f, -100.0f}, {200.0f, 100.0f}, kTopRight);
    panel.levelText = kit::AddNumber(level, "Level 1", 48.0f);
    kit::GrowsWithText(level, kFixed)
        .SizeAt(1.25f, {195.0f, 100.0f}).SizeAt(1.5f, {240.0f, 100.0f})
        .PositionAt(1.25f, {-385.0f, -50.0f}).PositionAt(1.5f, {-160.0f, -50.0f});
    Node& restart = kit::UiNode(root, "Restart", {-265.0f, -100.0f}, {190.0f, 100.0f}, kTopRight);
    kit::AddImage(restart, palette::kBarBack);
    kit::AddLabel(restart, "RESTART", 36.0f);
    kit::GrowsWithText(restart, kFixed)
        .SizeAt(1.25f, {228.0f, 125.0f}).SizeAt(1.5f, {285.0f, 150.0f})
        .PositionAt(1.25f, {-152.0f, -50.0f}).PositionAt(1.5f, {-30.0f, -165.0f});
    restart.AddComponent<engine::Button>();  // the game panel adds its listener when it starts
    // Landscape has the room for the level, the restart button and the gear on one row at every
    // text size; each grows leftward from its top right corner, as upright, a gap clear of the next.
    const auto corner = [](Vec2 position, Vec2 size) { return Placed(kTopRight, position, size, kTopRight); };
    engine::TurnsWithScreen::On(level, corner({-380.0f, -50.0f}, {200.0f, 100.0f}))
        .LandscapeAt(1.25f, corner({-418.0f, -50.0f}, {195.0f, 100.0f}))
        .LandscapeAt(1.5f, corner({-495.0f, -50.0f}, {240.0f, 100.0f}));
    engine::TurnsWithScreen::On(restart, corner({-170.0f, -50.0f}, {190.0f, 100.0f}))
        .LandscapeAt(1.25f, corner({-170.0f, -50.0f}, {228.0f, 125.0f}))
        .LandscapeAt(1.5f, corner({-180.0f, -50.0f}, {285.0f, 125.0f}));
    panel.restartButtonRect = restart;
    nodes.settings = BuildSettings(kit::UiNode(root, "SettingsSlot", {-90.0f, -100.0f}, {120.0f, 120.0f}, kTopRight));
    // Under the money, clear of the city bar's caption; the statistics screen binds it.
    Node& statistics = kit::UiNode(root, "StatisticsButton", {100.0f, -420.0f}, {120.0f, 120.0f}, kTopLeft);
    // Landscape: on the top bar beside the money, clear of the caption, which runs wider there.
    engine::TurnsWithScreen::On(statistics, Placed(kTopLeft, {640.0f, -100.0f}, {120.0f, 120.0f}));
    AddRoundButtonLook(statistics, icon::kStatistics);
    nodes.statisticsButton = statistics.AddComponent<engine::Button>();

    Node& barNode = kit::UiNode(root, "LevelBar", {0.0f, -235.0f}, {600.0f, 44.0f}, kTop);
    engine::ScalesWithText::On(barNode, kFixed).PositionAt(1.25f, {0.0f, -235.0f}).PositionAt(1.5f, {0.0f, -365.0f});
    // Landscape: over the middle of the globe, left of the fleet's column and under the money.
    engine::TurnsWithScreen::On(barNode, Placed(kTopLeft, {kLandscapeFreeMiddle, -235.0f}, {600.0f, 44.0f}));
    // The track in the line colour, so the part still to fill reads against the night sky.
    kit::AddImage(barNode, palette::kLine);
    engine::Image& fill = kit::AddImage(kit::Stretch(barNode, "Fill", 6.0f), palette::kGold);
    fill.type = engine::ImageType::Filled;
    engine::ProgressBar& bar = barNode.AddComponent<engine::ProgressBar>();
    bar.fill = fill;
    panel.levelbar = bar;
    // Under the bar, so it hides with it while the upgrade panel is open.
    Node& caption = kit::UiNode(barNode, "Caption", {0.0f, -62.0f}, {900.0f, 64.0f});
    nodes.cityCaption = kit::AddText(caption, "NEXT: ", 44.0f);
    engine::ScalesWithText::On(caption, engine::ScalesWithText::Axes::Height).PositionAt(1.5f, {0.0f, -77.0f});
    // As wide as its words, so the lock saying the next city waits for a full bar sits just before them.
    caption.AddComponent<engine::TextWidthFitter>().padding = 4.0f;
    const float lock = icon::SizeOf(icon::Role::Row);
    kit::AddIcon(caption, "Lock", icon::kLocked, icon::Role::Row, palette::kGold, {-lock / 2.0f - 8.0f, 0.0f}, {0.0f, 0.5f});
}

// The gear at the top right, which opens and closes the settings window; the window itself is
// built over the rest of the game panel (BuildSettingsWindow).
SettingsPanel& HudBuilder::BuildSettings(Node& slot) {
    constexpr float kGear = 120.0f;
    SettingsPanel& panel = slot.AddComponent<SettingsPanel>();
    Node& gear = kit::UiNode(slot, "SettingsButton", {0.0f, -kGear / 2.0f}, {kGear, kGear}, kTop);
    panel.settingsButton = gear;
    panel.settingsIcon = AddRoundButtonLook(gear, icon::kSettings).GetNode();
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

// On a screen turned on its side the rows stand in two columns, four then three, with the close
// button under both, and the window is drawn a little smaller so it keeps clear of the screen's
// left edge; its words still read larger than on a small phone held upright.
constexpr int kLandscapeLines = 4;
constexpr float kLandscapeScale = 0.8f;
constexpr float kColumnGap = 32.0f;
constexpr Vec2 kLandscapeSettings{2.0f * kRowWidth + kColumnGap + 2.0f * kit::kPanelPadding,
                                  2.0f * kit::kPanelPadding + kTitleHeight + kSettingsRowGap + kLandscapeLines * kSettingsRow +
                                      (kLandscapeLines - 1) * kSettingsRowGap + 24.0f + kCloseHeight};
constexpr Vec2 kLandscapeShown = kLandscapeScale * kLandscapeSettings;
// Under the gear, its right edge under the gear's, as upright.
constexpr Vec2 kLandscapeSettingsAt{60.0f - kLandscapeShown.x / 2.0f, -150.0f - kLandscapeShown.y / 2.0f};

Vec2 LandscapeRowAt(int row) {
    const int column = row / kLandscapeLines;
    const int line = row % kLandscapeLines;
    return {(column == 0 ? -0.5f : 0.5f) * (kRowWidth + kColumnGap),
            kLandscapeSettings.y / 2.0f - kit::kPanelPadding - kTitleHeight - kSettingsRowGap - kSettingsRow / 2.0f -
                static_cast<float>(line) * (kSettingsRow + kSettingsRowGap)};
}

// A row of the window: its card, the setting's icon and its name.
Node& AddSettingsRow(Node& window, const char* name, int row, icon::Glyph glyph, const char* label, float labelWidth) {
    Node& node = kit::UiNode(window, name, {0.0f, SettingsRowY(row)}, {kRowWidth, kSettingsRow});
    kit::InLandscape(node, LandscapeRowAt(row), {kRowWidth, kSettingsRow});
    kit::AddImage(node, palette::kPanel);
    const float left = -kRowWidth / 2.0f + kit::kPanelPadding;
    kit::AddIcon(node, "Icon", glyph, icon::Role::Row, palette::kAirline, {left + 20.0f, 0.0f});
    engine::Text& text = kit::AddText(kit::UiNode(node, "Label", {left + 64.0f + labelWidth / 2.0f, 0.0f}, {labelWidth, kSettingsRow}),
                                      label, 40.0f, TextAnchor::MiddleLeft, palette::kText);
    // A row holds one line: a name that would run into its control shrinks a little instead.
    text.wrap = false;
    text.minFontSize = kit::kSmallestText;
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
    shown.state->minFontSize = 24.0f;  // the word stays whole on the track at every text size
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
        shown.label->minFontSize = 24.0f;  // "150 %" stays on one line in its segment at every text size
        shown.label->wrap = false;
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
    panel.sheet = sheet;
    // Where each part unfolds to, turning with the screen.
    const auto addPlace = [&](const std::string& name, Vec2 at, Vec2 size, Vec2 landscapeAt, Vec2 landscapeSize) -> Node& {
        Node& place = kit::UiNode(sheet, name + "Place", at, size, kTop);
        kit::InLandscape(place, landscapeAt, landscapeSize);
        return place;
    };

    const float open = SettingsPanel::kOpenScale;
    Node& unfolding = kit::UiNode(sheet, "SettingsWindow", kSettingsAt, {kSettingsWidth, kSettingsHeight}, kTop);
    Node& window = kit::UiNode(unfolding, "Body", {0.0f, 0.0f}, {kSettingsWidth, kSettingsHeight});
    window.SetLocalScale(engine::Vec3(1.0f / open));
    kit::InLandscape(window, {0.0f, 0.0f}, kLandscapeSettings).ScaledInLandscape(engine::Vec3(kLandscapeScale / open));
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
    engine::Button& close =
        AddButton(window, "Close", {0.0f, BottomButtonY(kSettingsHeight)}, {360.0f, kCloseHeight}, kCentre, "CLOSE", 44.0f);
    kit::InLandscape(close.GetNode(), {0.0f, BottomButtonY(kLandscapeSettings.y)}, {360.0f, kCloseHeight});
    kit::Bind(close, "SettingsPanel.CloseSettings", panel, &SettingsPanel::CloseSettings);
    SettingsEntry shown{unfolding, unfolding.AddComponent<engine::CanvasGroup>()};
    shown.place = addPlace("SettingsWindow", kSettingsAt, {kSettingsWidth, kSettingsHeight}, kLandscapeSettingsAt, kLandscapeShown);
    panel.moreEntries = {shown};

    // On the rows' ends, as the window shows open.
    const auto addToggle = [&](const char* name, int row, engine::Ref<Node>& place) -> engine::Image& {
        const Vec2 at = kSettingsAt + Vec2{kRowEnd - kToggleSize * open / 2.0f, SettingsRowY(row)};
        constexpr float kShrunk = kLandscapeScale * kToggleSize;
        const Vec2 turned = kLandscapeSettingsAt + kLandscapeScale * (LandscapeRowAt(row) + Vec2{kRowEnd, 0.0f}) -
                            Vec2{kShrunk * open / 2.0f, 0.0f};
        place = addPlace(name, at, {kToggleSize, kToggleSize}, turned, {kShrunk, kShrunk});
        Node& node = kit::UiNode(sheet, name, at, {kToggleSize, kToggleSize}, kTop);
        engine::Image& picture = kit::AddImage(node, engine::Color::White(), "");
        node.AddComponent<engine::Button>();
        return picture;
    };
    panel.soundImg = addToggle("SoundButton", 0, panel.soundPlace);
    panel.vibrationImg = addToggle("VibrationButton", 1, panel.vibrationPlace);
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
    // At the largest text size the column starts lower, clear of the collect-all tab's taller top.
    const auto columnOf = [](Vec2 size) {
        const Vec2 drawn = size * kColumnScale;
        return Placed(kBottomRight, {-kColumnMargin - drawn.x / 2.0f, kColumnMargin + drawn.y / 2.0f}, size);
    };
    engine::TurnsWithScreen::On(fleet, columnOf(kColumnSize))
        .LandscapeAt(1.25f, columnOf(kColumnSize))
        .LandscapeAt(1.5f, columnOf(kColumnSize - Vec2(0.0f, 40.0f)))
        .ScaledInLandscape(engine::Vec3(kColumnScale));
    static_assert(kFleetOpenY - (640.0f - kFleetShownShut) == kFleetClosedY, "shut, the header shows above the foot");
    kit::AddPanelLook(fleet);
    fleet.AddComponent<engine::AnchorKeepOut>();  // no label of the globe drawn cut by its edge
    ProgressRunning& running = fleet.AddComponent<ProgressRunning>();
    engine::DrawerSlide& slide = fleet.AddComponent<engine::DrawerSlide>();
    slide.shownShut = kFleetShownShut;
    engine::Animator& animator = fleet.AddComponent<engine::Animator>();
    for (auto [trigger, opens] : {std::pair{ProgressRunning::kOpenTrigger, true}, std::pair{ProgressRunning::kCloseTrigger, false}})
        animator.SetClip(trigger, [drawer = engine::Ref<engine::DrawerSlide>(slide), opening = opens] {
            if (drawer) drawer->Slide(opening, kFleetSlideSeconds).SetMotion(engine::Motion::Decorative);
        });
    panel.progressPanel = fleet;

    // From 125 % the header takes two lines, the count under the title, between the buttons.
    Node& header = kit::UiNode(fleet, "Header", {0.0f, -60.0f}, {1000.0f, 100.0f}, kTop);
    engine::ScalesWithText::On(header, kFixed)
        .SizeAt(1.25f, {1000.0f, 150.0f}).SizeAt(1.5f, {1000.0f, 150.0f})
        .PositionAt(1.25f, {0.0f, -85.0f}).PositionAt(1.5f, {0.0f, -85.0f});
    engine::Button& add =
        AddButton(header, "AddPlane", {140.0f, 0.0f}, {260.0f, 90.0f}, kLeft, "+ PLANE", 44.0f, palette::kGold, palette::kNight);
    kit::Bind(add, "ProgressRunning.AddPlane", running, &ProgressRunning::AddPlane);
    running.addbutton = add.GetNode();
    Node& fleetIcon =
        kit::AddIcon(header, "FleetIcon", icon::kFlight, icon::Role::Button, palette::kAirline, {-190.0f, 0.0f}).GetNode();
    engine::ScalesWithText::On(fleetIcon, kFixed).PositionAt(1.25f, {-58.0f, 37.0f}).PositionAt(1.5f, {-64.0f, 37.0f});
    Node& fleetLabel = kit::UiNode(header, "FleetLabel", {-70.0f, 0.0f}, {180.0f, 90.0f});
    kit::AddText(fleetLabel, "FLEET", 44.0f);
    engine::ScalesWithText::On(fleetLabel, kFixed)
        .SizeAt(1.25f, {200.0f, 75.0f}).SizeAt(1.5f, {210.0f, 75.0f})
        .PositionAt(1.25f, {65.0f, 37.0f}).PositionAt(1.5f, {73.0f, 37.0f});
    Node& count = kit::UiNode(header, "PlaneCount", {110.0f, 0.0f}, {180.0f, 90.0f});
    panel.totaltext = kit::AddNumber(count, "0 / 1", 44.0f, TextAnchor::MiddleCenter, palette::kGold);
    engine::ScalesWithText::On(count, kFixed)
        .SizeAt(1.25f, {290.0f, 70.0f}).SizeAt(1.5f, {290.0f, 70.0f})
        .PositionAt(1.25f, {45.0f, -37.0f}).PositionAt(1.5f, {45.0f, -37.0f});
    // A tab on the header's top edge, so the header keeps every part it always shows.
    engine::Button& collectAll = AddButton(header, "CollectAll", {-150.0f, 113.0f}, {420.0f, 90.0f}, kCentre, "COLLECT ALL",
                                           40.0f, palette::kGold, palette::kNight);
    kit::AddLeadingIcon(collectAll.GetNode(), icon::kPaid, palette::kNight);
    // As it grows with the text it rises, clear of the header's two lines, and keeps left of the
    // upgrade button, which grows leftward from the screen's edge, as wide as its label needs.
    collectAll.GetNode().GetComponent<engine::ScalesWithText>()
        ->SizeAt(1.25f, {470.0f, 112.0f}).SizeAt(1.5f, {520.0f, 135.0f})
        .PositionAt(1.25f, {-190.0f, 145.0f}).PositionAt(1.5f, {-255.0f, 155.0f});
    kit::Bind(collectAll, "ProgressRunning.CollectAll", running, &ProgressRunning::CollectAll);
    collectAll.GetNode().AddComponent<engine::AnchorKeepOut>();  // over the globe, like the panel it stands on
    collectAll.GetNode().SetActive(false);
    running.collectAll = collectAll.GetNode();
    engine::Button& open = AddButton(header, "Open", {-110.0f, 0.0f}, {200.0f, 90.0f}, kRight, "OPEN", 40.0f);
    kit::Bind(open, "ProgressRunning.OpenPanel", running, &ProgressRunning::OpenPanel);
    running.open = open.GetNode();
    engine::Button& close = AddButton(header, "Close", {-110.0f, 0.0f}, {200.0f, 90.0f}, kRight, "CLOSE", 40.0f);
    kit::Bind(close, "ProgressRunning.ClosePanel", running, &ProgressRunning::ClosePanel);
    running.close = close.GetNode();

    // Clear of the header: the cards scroll between it and the panel's foot.
    Node& content = AddList(fleet, "Cards", {0.0f, -60.0f}, {1000.0f, 500.0f}, 12.0f);
    engine::ScalesWithText::On(*content.Parent(), kFixed)
        .SizeAt(1.25f, {1000.0f, 450.0f}).SizeAt(1.5f, {1000.0f, 450.0f})
        .PositionAt(1.25f, {0.0f, -85.0f}).PositionAt(1.5f, {0.0f, -85.0f});
    // In the taller column the cards take all the height under the header, however tall it is.
    engine::TurnsWithScreen::On(*content.Parent(), Filling({40.0f, 140.0f}, {0.0f, -60.0f}))
        .LandscapeAt(1.25f, Filling({40.0f, 190.0f}, {0.0f, -85.0f}));
    running.content = content;
    running.rectCity = content.Parent();
    AddEmptyFleetNote(fleet, content);
    NewestCardReveal& reveal = fleet.AddComponent<NewestCardReveal>();
    reveal.scroll = content.Parent()->GetComponent<engine::ScrollRect>();
    reveal.cards = content;
    reveal.glow = palette::kGoldDeep;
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
    constexpr Vec2 kUpgradeSize{320.0f, 110.0f};
    engine::Button& upgrade = AddButton(root, "Upgrade", {-190.0f, 760.0f}, kUpgradeSize, kBottomRight, "UPGRADE", 44.0f);
    // Landscape: at the foot of the globe's part, beside the fleet's column, growing away from it.
    const auto landscape = [&](float scale) {
        return Placed(kBottomRight, {kLandscapeFreeRight - kLandscapeWidth, 40.0f}, kUpgradeSize * scale, kBottomRight);
    };
    engine::TurnsWithScreen& turns = engine::TurnsWithScreen::On(upgrade.GetNode(), landscape(1.0f));
    for (const float scale : kLargerTextScales) turns.LandscapeAt(scale, landscape(scale));
    kit::AddLeadingIcon(upgrade.GetNode(), icon::kHangar, palette::kText);
    upgrade.GetNode().AddComponent<engine::AnchorKeepOut>();
    upgrade.GetNode().SetActive(false);
    panel.upgradebutton = upgrade.GetNode();
    // A hint, not a second button: on a plate like the tutorial's texts, pointing down at its control.
    // Its foot stays above the button's top edge, by more than its pulse swells it, so as both grow
    // with the text the plate rises clear of the button and its label keeps one line; the globe's
    // names give way to it.
    constexpr float kArrowRoom = 70.0f;
    Node& hint = kit::UiNode(upgrade.GetNode(), "Hint", {0.0f, 24.0f}, {220.0f, 90.0f}, kTop);
    hint.EnsureRect().pivot = kBottom;
    engine::ScalesWithText::On(hint);
    hint.AddComponent<engine::AnchorKeepOut>();
    Node& plate = kit::Stretch(hint, "Plate");
    kit::AddImage(plate, palette::kNight.WithAlpha(0.88f)).raycastTarget = false;
    Node& label = kit::Stretch(plate, "Label");
    label.EnsureRect().sizeDelta = {-kArrowRoom, 0.0f};
    label.EnsureRect().anchoredPosition = {-kArrowRoom / 2.0f, 0.0f};
    kit::AddText(label, "TAP!", 44.0f, TextAnchor::MiddleCenter, palette::kGold).raycastTarget = false;
    kit::AddIcon(plate, "Arrow", icon::kPointDown, icon::Role::Button, palette::kGold, {-kArrowRoom / 2.0f - 10.0f, 0.0f}, kRight);
    plate.AddComponent<BlinkText>();
    hint.SetActive(false);
    panel.upgradecursor = hint;
}

namespace {
// The market's window on a landscape screen, and the middle of its picture (from the window's).
constexpr Vec2 kMarketLandscape{1560.0f, 900.0f};
constexpr float kMarketPictureX = -400.0f;
constexpr float kMarketPictureY = -20.0f;
constexpr float kMarketRightX = 380.0f;  // the middle of the column of name, figures and price
}  // namespace

// The market component lives outside the panel, so that it is awake to rebuild stored planes
// while the panel is shut; the carousel shows one tier between the arrows. The window stands just
// under the money, which stays in sight while the player shops.
void HudBuilder::BuildBuyPanel(GamePanel& panel, HudNodes& nodes) {
    constexpr Vec2 kSize{960.0f, 1100.0f};
    Node& window = AddWindow(panel.GetNode(), "BuyPanel", {0.0f, 50.0f}, kSize, "BUY A PLANE");
    // At larger text sizes the window grows downward, its top kept under the money, so the plane's
    // picture keeps its size below the two lines of the tutorial's text and the page's parts
    // move down with the window's middle.
    engine::ScalesWithText::On(window, kFixed)
        .SizeAt(1.25f, {kSize.x, 1272.0f}).SizeAt(1.5f, {kSize.x, 1455.0f})
        .PositionAt(1.25f, {0.0f, -36.0f}).PositionAt(1.5f, {0.0f, -127.5f});
    Node& market = kit::UiNode(window, "Market", {0.0f, 0.0f}, {880.0f, 760.0f});
    // Landscape: the picture between the arrows on the left, the rest on the right, all under the
    // band the tutorial's text takes below the title; the market spans the window's inside.
    WindowInLandscape(window, kMarketLandscape);
    kit::InLandscape(market, {0.0f, 0.0f}, kMarketLandscape - Vec2(2.0f * kit::kPanelPadding));
    PlaneMarket& component = panel.GetNode().CreateChild("PlaneMarket").AddComponent<PlaneMarket>();
    if (NewestCardReveal* reveal = panel.progressPanel ? panel.progressPanel->GetComponent<NewestCardReveal>() : nullptr)
        component.onPurchase.Add([ref = engine::Ref<NewestCardReveal>(*reveal)] {
            if (ref) ref->Reveal();
        });
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) BuildMarketTier(market, component, tier);
    engine::Button& left = AddButton(market, "Left", {70.0f, 60.0f}, {120.0f, 160.0f}, kLeft, "", 72.0f);
    kit::AddIcon(left.GetNode(), "Icon", icon::kLeft, icon::Role::Hud, palette::kText);
    kit::Bind(left, "PlaneMarket.LeftArrow", component, &PlaneMarket::LeftArrow);
    engine::ScalesWithText::On(left.GetNode(), kFixed).PositionAt(1.25f, {70.0f, 74.0f}).PositionAt(1.5f, {70.0f, 133.0f});
    kit::InLandscape(left.GetNode(), {kMarketPictureX - 250.0f, kMarketPictureY}, {120.0f, 160.0f}, kCentre);
    engine::Button& right = AddButton(market, "Right", {-70.0f, 60.0f}, {120.0f, 160.0f}, kRight, "", 72.0f);
    kit::AddIcon(right.GetNode(), "Icon", icon::kRight, icon::Role::Hud, palette::kText);
    kit::Bind(right, "PlaneMarket.RightArrow", component, &PlaneMarket::RightArrow);
    engine::ScalesWithText::On(right.GetNode(), kFixed).PositionAt(1.25f, {-70.0f, 74.0f}).PositionAt(1.5f, {-70.0f, 133.0f});
    kit::InLandscape(right.GetNode(), {kMarketPictureX + 250.0f, kMarketPictureY}, {120.0f, 160.0f}, kCentre);
    nodes.market = component;
    engine::Button& close = AddButton(window, "Close", {0.0f, BottomButtonY(kSize.y)}, {400.0f, kCloseHeight}, kCentre,
                                      "CLOSE", 44.0f, palette::kAirline, palette::kText, kWider);
    close.GetNode().GetComponent<engine::ScalesWithText>()->PositionAt(1.25f, {0.0f, -535.0f}).PositionAt(1.5f, {0.0f, -612.5f});
    kit::InLandscape(close.GetNode(), {kMarketPictureX, -kMarketLandscape.y / 2.0f + kit::kPanelPadding + kCloseHeight / 2.0f},
                     {400.0f, kCloseHeight}, kCentre);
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
    engine::ScalesWithText::On(dots, kFixed).PositionAt(1.25f, {0.0f, 430.0f}).PositionAt(1.5f, {0.0f, 480.0f});
    for (int dot = 1; dot <= PlaneModelTemplate::kTiers; ++dot) {
        const float x = (static_cast<float>(dot) - (PlaneModelTemplate::kTiers + 1) * 0.5f) * kPitch;
        kit::InLandscape(dots, {kMarketPictureX, kMarketPictureY - 220.0f}, dots.EnsureRect().sizeDelta);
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
    // At larger text sizes the picture keeps its size; the name and the figures, which take two
    // lines, and the button below them move down into the window's grown foot.
    Node& page = kit::Stretch(market, "Tier-" + std::to_string(tier));
    kit::AddImage(kit::UiNode(page, "Picture", {0.0f, 160.0f}, {360.0f, 360.0f}), engine::Color::White(),
                  PlanePictures::Name(tier));
    kit::AddText(kit::UiNode(page, "Name", {0.0f, -75.0f}, {600.0f, 90.0f}), figures.name, 64.0f,
                 TextAnchor::MiddleCenter, palette::kGold);
    kit::AddIcon(page, "RangeIcon", icon::kRange, icon::Role::Row, palette::kMuted, {-370.0f, -150.0f});
    kit::AddText(kit::UiNode(page, "Figures", {20.0f, -150.0f}, {740.0f, 60.0f}), FiguresLine(figures), 40.0f);
    engine::ScalesWithText::On(*page.Find("Picture"), kFixed).PositionAt(1.25f, {0.0f, 174.0f}).PositionAt(1.5f, {0.0f, 228.5f});
    engine::ScalesWithText::On(*page.Find("Name"), kFixed)
        .SizeAt(1.25f, {700.0f, 100.0f}).SizeAt(1.5f, {800.0f, 111.0f})
        .PositionAt(1.25f, {0.0f, -66.0f}).PositionAt(1.5f, {0.0f, -17.5f});
    engine::ScalesWithText::On(*page.Find("RangeIcon"), kFixed).PositionAt(1.25f, {-395.0f, -176.0f}).PositionAt(1.5f, {-395.0f, -145.0f});
    engine::ScalesWithText::On(*page.Find("Figures"), kFixed)
        .SizeAt(1.25f, {740.0f, 116.0f}).SizeAt(1.5f, {740.0f, 140.0f})
        .PositionAt(1.25f, {20.0f, -176.0f}).PositionAt(1.5f, {20.0f, -145.0f});
    // Landscape: each part sized for the largest text.
    kit::InLandscape(*page.Find("Picture"), {kMarketPictureX, kMarketPictureY}, {360.0f, 360.0f});
    kit::InLandscape(*page.Find("Name"), {kMarketRightX, 70.0f}, {700.0f, 111.0f});
    // The figures take one line at the default text size; at the larger ones their box holds the
    // range on the first line and the speed under it. The range's icon stands just before it.
    const Vec2 icon = page.Find("RangeIcon")->EnsureRect().sizeDelta;
    constexpr Vec2 kFiguresAt{kMarketRightX + 20.0f, -80.0f};
    const auto iconBefore = [&](float width, float lineHeight) {
        return kFiguresAt + Vec2{-width / 2.0f - icon.x / 2.0f - 6.0f, lineHeight / 2.0f};
    };
    kit::InLandscape(*page.Find("RangeIcon"), iconBefore(580.0f, 0.0f), icon)
        .LandscapeAt(1.25f, iconBefore(450.0f, 60.0f), icon)
        .LandscapeAt(1.5f, iconBefore(530.0f, 72.0f), icon);
    kit::InLandscape(*page.Find("Figures"), kFiguresAt, {620.0f, 140.0f})
        .LandscapeAt(1.25f, kFiguresAt, {450.0f, 140.0f})
        .LandscapeAt(1.5f, kFiguresAt, {530.0f, 140.0f});
    AddTierDots(page, tier);
    engine::Button& buy = AddButton(page, "Buy", {0.0f, 70.0f}, {460.0f, 120.0f}, kBottom, "", 56.0f, palette::kGold, palette::kNight);
    engine::ScalesWithText::On(buy.GetNode(), kFixed).PositionAt(1.25f, {0.0f, 11.0f}).PositionAt(1.5f, {0.0f, -22.5f});
    // A little left of the column's middle, so the hand beside it keeps inside the window.
    kit::InLandscape(buy.GetNode(), {kMarketRightX - 30.0f, -340.0f}, {460.0f, 130.0f}, kCentre);
    engine::Text* price = buy.GetNode().GetComponentInChildren<engine::Text>();
    price->minFontSize = kit::kSmallestText;
    kit::AddLeadingIcon(buy.GetNode(), icon::kPaid, palette::kNight);
    // The market says which of its refusals holds.
    Node& refusal = kit::UiNode(page, "Refusal", {0.0f, -215.0f}, {800.0f, 50.0f});
    kit::AddText(refusal, PlaneMarket::CaptionOf(PlaneMarket::Refusal::NotEnoughMoney), kit::kSmallestText,
                 TextAnchor::MiddleCenter, palette::kMuted);
    engine::ScalesWithText::On(refusal, engine::ScalesWithText::Axes::Height)
        .PositionAt(1.25f, {0.0f, -268.0f}).PositionAt(1.5f, {0.0f, -255.0f});
    kit::InLandscape(refusal, {kMarketRightX, -205.0f}, {700.0f, 70.0f});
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
    // Landscape: wider and shorter, as the screen is.
    constexpr Vec2 kWide{1400.0f, 900.0f};
    WindowInLandscape(window, kWide);
    ListInLandscape(content, kWide.x - 2.0f * kit::kPanelPadding, kWide.y - top - bottom);
    fitter.maxListHeightLandscape = kWide.y - top - bottom;
    CityScroll& scroll = window.AddComponent<CityScroll>();
    scroll.content = content;
    engine::Button& close = AddButton(window, "Close", {0.0f, kit::kPanelPadding + kCloseHeight / 2.0f},
                                      {400.0f, kCloseHeight}, kBottom, "CLOSE", 44.0f, palette::kAirline, palette::kText, kWider);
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
    // At larger text sizes the window grows taller and the message takes two lines above the button.
    Node& window = kit::ModalWindow(panel.GetNode(), "CityPanel", {0.0f, 120.0f}, {900.0f, 1000.0f});
    engine::ScalesWithText::On(window, kFixed).SizeAt(1.5f, {900.0f, 1200.0f}).PositionAt(1.5f, {0.0f, 20.0f});
    Node& badge = kit::UiNode(window, "Badge", {0.0f, 80.0f}, {440.0f, 440.0f});
    engine::ScalesWithText::On(badge, kFixed).PositionAt(1.5f, {0.0f, 160.0f});
    kit::AddImage(badge, engine::Color::White(), "");
    kit::AddImage(kit::Stretch(badge, "Ring", -14.0f), engine::Color::White(), CityPictures::kRing);
    kit::AddImage(kit::UiNode(badge, "Picture", {0.0f, -190.0f}, {500.0f, 110.0f}), engine::Color::White(), "");
    Node& reward = kit::AddIcon(window, "Reward", icon::kReward, icon::Role::Hud, palette::kGold, {0.0f, -70.0f}, kTop).GetNode();
    Node& title = kit::UiNode(window, "Title", {0.0f, -150.0f}, {820.0f, 100.0f}, kTop);
    kit::AddText(title, "NEW CITY!", 72.0f, TextAnchor::MiddleCenter, palette::kGold);
    engine::ScalesWithText::On(title, kFixed).SizeAt(1.5f, {820.0f, 125.0f}).PositionAt(1.5f, {0.0f, -140.0f});
    // Between the city's name plate and the button, clear of both.
    Node& message = kit::UiNode(window, "Message", {0.0f, -238.0f}, {820.0f, 110.0f});
    kit::AddText(message, "A NEW AIRPORT JOINS YOUR ROUTES", 44.0f).balanced = true;
    engine::ScalesWithText::On(message, kFixed).SizeAt(1.5f, {820.0f, 160.0f}).PositionAt(1.5f, {0.0f, -180.0f});
    engine::Button& go = AddButton(window, "Continue", {0.0f, 120.0f}, {560.0f, 140.0f}, kBottom, "CONTINUE", 52.0f);
    kit::Bind(go, "GamePanel.CloseCityPanel", panel, &GamePanel::CloseCityPanel);
    // Landscape: the city's globe on the left, the words and the button on the right.
    constexpr float kRightX = 380.0f;
    kit::InLandscape(window, {0.0f, kLandscapeWindowY}, {1500.0f, 760.0f});
    kit::InLandscape(badge, {-360.0f, 40.0f}, badge.EnsureRect().sizeDelta);
    kit::InLandscape(reward, {kRightX, 250.0f}, reward.EnsureRect().sizeDelta, kCentre);
    kit::InLandscape(title, {kRightX, 140.0f}, {740.0f, 125.0f}, kCentre);
    kit::InLandscape(message, {kRightX, -25.0f}, {740.0f, 170.0f});
    kit::InLandscape(go.GetNode(), {kRightX, -240.0f}, {560.0f, 140.0f}, kCentre);
    nodes.cityContinue = go;
    window.SetActive(false);
    panel.cityPanel = window;
}

// Over the HUD and the hangar: the time away, the planes in a list that scrolls between the line
// of time and the total, and the two buttons.
void HudBuilder::BuildWelcomeBack(Node& canvas, GamePanel& panel) {
    constexpr Vec2 kSize{960.0f, 1400.0f};
    constexpr float kAwayHeight = 60.0f;
    constexpr float kTotalHeight = 100.0f;
    const float inner = kSize.x - 2.0f * kit::kPanelPadding;
    Node& window = AddWindow(canvas, "WelcomeBack", {0.0f, -40.0f}, kSize, "WELCOME BACK!");
    WelcomeBack& welcome = canvas.CreateChild("WelcomeBackSummary").AddComponent<WelcomeBack>();
    welcome.window = window;
    welcome.fleet = panel.progressPanel ? panel.progressPanel->GetComponent<ProgressRunning>() : nullptr;
    welcome.cityPanel = panel.cityPanel;

    const float awayY = kit::kPanelPadding + kTitleHeight + kAwayHeight / 2.0f;
    welcome.awayText = kit::AddText(kit::UiNode(window, "Away", {0.0f, -awayY}, {inner, kAwayHeight}, kTop), "", 44.0f,
                                    TextAnchor::MiddleCenter, palette::kMuted);
    const float top = awayY + kAwayHeight / 2.0f + kGap;
    const float totalY = kit::kPanelPadding + kCloseHeight + kGap + kTotalHeight / 2.0f;
    const float bottom = totalY + kTotalHeight / 2.0f + kGap;
    constexpr float kRowGap = 14.0f;
    welcome.rows = AddList(window, "Planes", {0.0f, (bottom - top) / 2.0f}, {inner, kSize.y - top - bottom}, kRowGap);
    welcome.list = welcome.rows->Parent();
    welcome.chromeHeight = top + bottom;
    welcome.rowHeight = WelcomeRowTemplate::kHeight;
    welcome.rowGap = kRowGap;
    welcome.maxListHeight = kSize.y - top - bottom;
    // Landscape: wider and shorter, the buttons side by side in the middle.
    constexpr Vec2 kWide{1400.0f, 920.0f};
    constexpr float kWideInner = kWide.x - 2.0f * kit::kPanelPadding;
    WindowInLandscape(window, kWide);
    kit::InLandscape(*window.Find("Away"), {0.0f, -awayY}, {kWideInner, kAwayHeight});
    ListInLandscape(*welcome.rows, kWideInner, kWide.y - top - bottom);
    welcome.maxListHeightLandscape = kWide.y - top - bottom;

    Node& total = kit::UiNode(window, "Total", {0.0f, totalY}, {inner, kTotalHeight}, kBottom);
    kit::AddImage(total, palette::kPanel);
    kit::InLandscape(total, {0.0f, totalY}, {kWideInner, kTotalHeight});
    kit::AddText(kit::UiNode(total, "Label", {240.0f, 0.0f}, {440.0f, kTotalHeight}, kLeft), "TOTAL WAITING", 44.0f,
                 TextAnchor::MiddleLeft)
        .minFontSize = 30.0f;  // on one line at every text size
    kit::AddIcon(total, "Coin", icon::kPaid, icon::Role::Hud, palette::kGold, {-380.0f, 0.0f}, kRight);
    welcome.totalText = kit::AddNumber(kit::UiNode(total, "Amount", {-180.0f, 0.0f}, {320.0f, kTotalHeight}, kRight), "0",
                                       56.0f, TextAnchor::MiddleLeft, palette::kGold);

    constexpr float kCloseWidth = 300.0f;
    constexpr float kButtonY = kit::kPanelPadding + kCloseHeight / 2.0f;  // from the foot, which moves with the list
    // The two buttons share the window's width between them: they keep their size at every text size.
    engine::Button& close = AddButton(window, "Close", {-inner / 2.0f + kCloseWidth / 2.0f, kButtonY}, {kCloseWidth, kCloseHeight},
                                      kBottom, "CLOSE", 44.0f, palette::kAirline, palette::kText, kFixed);
    kit::Bind(close, "WelcomeBack.Close", welcome, &WelcomeBack::Close);
    constexpr float kWideClose = 360.0f;
    constexpr float kWideCollect = 640.0f;
    constexpr float kPairLeft = -(kWideClose + kGap + kWideCollect) / 2.0f;
    kit::InLandscape(close.GetNode(), {kPairLeft + kWideClose / 2.0f, kButtonY}, {kWideClose, kCloseHeight}, kBottom);
    const float collectWidth = inner - kCloseWidth - kGap;
    engine::Button& collect = AddButton(window, "CollectAll", {inner / 2.0f - collectWidth / 2.0f, kButtonY},
                                        {collectWidth, kCloseHeight}, kBottom, "COLLECT ALL", 44.0f, palette::kGold, palette::kNight, kFixed);
    kit::AddLeadingIcon(collect.GetNode(), icon::kPaid, palette::kNight);
    kit::InLandscape(collect.GetNode(), {-kPairLeft - kWideCollect / 2.0f, kButtonY}, {kWideCollect, kCloseHeight}, kBottom);
    kit::Bind(collect, "WelcomeBack.CollectAll", welcome, &WelcomeBack::CollectAll);
    welcome.collect = collect;
    window.SetActive(false);
}

// The statistics screen: a tall window whose page scrolls between its title and its close button:
// the two charts, the totals, the best routes and the planes, each list filling itself on open.
void HudBuilder::BuildStatistics(GamePanel& panel, HudNodes& nodes) {
    constexpr Vec2 kSize{1000.0f, 1840.0f};
    StatisticsPanel& statistics = panel.GetNode().CreateChild("Statistics").AddComponent<StatisticsPanel>();
    Node& window = AddWindow(panel.GetNode(), "StatisticsPanel", {0.0f, 0.0f}, kSize, "STATISTICS");
    const float top = kit::kPanelPadding + kTitleHeight + kGap;
    const float bottom = kit::kPanelPadding + kCloseHeight + kGap;
    Node& page = AddList(window, "Page", {0.0f, (bottom - top) / 2.0f},
                         {kSize.x - 2.0f * kit::kPanelPadding, kSize.y - top - bottom}, 24.0f);
    // Landscape: the page wider, its charts stretched along the time they show, and shorter.
    constexpr Vec2 kWide{1640.0f, 1000.0f};
    WindowInLandscape(window, kWide, 0.0f);
    ListInLandscape(page, kWide.x - 2.0f * kit::kPanelPadding, kWide.y - top - bottom);
    statistics.window = window;
    statistics.scroll = page.Parent()->GetComponent<engine::ScrollRect>();
    BuildStatisticsPage(page, statistics);
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) {
        statistics.tierNames.emplace_back(PlaneModelTemplate::Tier(tier).name);
        statistics.tierPictures.push_back(PlanePictures::Name(tier));
    }
    engine::Button& close = AddButton(window, "Close", {0.0f, BottomButtonY(kSize.y)}, {400.0f, kCloseHeight}, kCentre,
                                      "CLOSE", 44.0f);
    kit::InLandscape(close.GetNode(), {0.0f, BottomButtonY(kWide.y)}, close.GetNode().EnsureRect().sizeDelta);
    kit::Bind(close, "StatisticsPanel.Close", statistics, &StatisticsPanel::Close);
    if (nodes.statisticsButton) {
        kit::Bind(*nodes.statisticsButton, "StatisticsPanel.Open", statistics, &StatisticsPanel::Open);
        statistics.button = nodes.statisticsButton->GetNode();
    }
    window.SetActive(false);
}

Node& HudBuilder::BuildStatisticsPage(Node& page, StatisticsPanel& statistics) {
    AddHeading(page, "HourlyHeading", "COINS PER HOUR, LAST 24 HOURS");
    statistics.hourly = AddChart(page, "Hourly", 8);
    AddHeading(page, "DailyHeading", "COINS PER DAY, LAST 30 DAYS");
    statistics.daily = AddChart(page, "Daily", 10);
    AddHeading(page, "TotalsHeading", "ALL TIME");
    BuildTotals(page, statistics);
    AddHeading(page, "RoutesHeading", "BEST-PAYING ROUTES");
    statistics.routes = AddRowList(page, "Routes", "No flights yet: send a plane to see its route here.", statistics.noRoutes);
    AddHeading(page, "PlanesHeading", "YOUR PLANES");
    statistics.planes = AddRowList(page, "Planes", "No flights yet: each plane shows here once it has flown.", statistics.noPlanes);
    return page;
}

// Four tiles, two by two: an icon, the figure in gold and what it counts.
void HudBuilder::BuildTotals(Node& page, StatisticsPanel& statistics) {
    constexpr Vec2 kTile{(kPageWidth - kGap) / 2.0f, 170.0f};
    Node& grid = kit::UiNode(page, "Totals", {0.0f, 0.0f}, {kPageWidth, 2.0f * kTile.y + kGap});
    const struct {
        const char* name;
        icon::Glyph glyph;
        const char* caption;
        engine::Ref<engine::Text>* figure;
    } tiles[] = {
        {"Flights", icon::kTakeoff, "FLIGHTS FLOWN", &statistics.flights},
        {"Coins", icon::kPaid, "COINS EARNED", &statistics.coins},
        {"Distance", icon::kRange, "DISTANCE FLOWN", &statistics.distance},
        {"Cities", icon::kLanding, "CITIES UNLOCKED", &statistics.cities},
    };
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (kTile.x + kGap) / 2.0f;
        const float y = (i < 2 ? 1.0f : -1.0f) * (kTile.y + kGap) / 2.0f;
        Node& tile = kit::UiNode(grid, tiles[i].name, {x, y}, kTile);
        kit::AddImage(tile, palette::kPanel);
        kit::AddIcon(tile, "Icon", tiles[i].glyph, icon::Role::Button, palette::kAirline, {50.0f, 28.0f}, kLeft);
        *tiles[i].figure = kit::AddNumber(kit::UiNode(tile, "Figure", {250.0f, 28.0f}, {320.0f, 80.0f}, kLeft), "0", 56.0f,
                                          TextAnchor::MiddleLeft, palette::kGold);
        kit::AddText(kit::UiNode(tile, "Caption", {0.0f, -42.0f}, {kTile.x - 40.0f, 56.0f}), tiles[i].caption,
                     kit::kSmallestText, TextAnchor::MiddleCenter, palette::kMuted)
            .minFontSize = 28.0f;  // on one line under its figure at every text size
    }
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
    // As large as the screen allows already: it shrinks back rather than break at larger text sizes.
    kit::AddText(kit::UiNode(cover, "Title", {0.0f, 0.0f}, {1000.0f, 220.0f}), "<b>SKYROUTES</b>", 150.0f,
                 TextAnchor::MiddleCenter, palette::kGold)
        .minFontSize = 90.0f;  // at the largest text size, 135: the bold name still on one line
    return cover;
}

}  // namespace skyroutes
