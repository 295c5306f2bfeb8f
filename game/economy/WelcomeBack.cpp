/*
 * Sums up the fleet's cards after a long enough absence and keeps a panel of rows in step with
 * them until it is closed. Start measures the absence and starts a coroutine that waits for the
 * world, takes the first summary, builds the rows and opens the panel. From then on Update sums
 * the cards anew each frame unless the panel is held back, and rebuilds the rows only when the
 * planes, their order or their landed state differ. `shown` and `views` are copies of what the
 * cards say, with entry i drawn by view i.
 */
#include "game/economy/WelcomeBack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Screen.h"
#include "game/economy/ProgressRunning.h"
#include "game/economy/WelcomeRow.h"
#include "game/flights/AirPort.h"
#include "game/flights/FleetCollect.h"
#include "game/flights/Fliyng.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/Jet.h"
#include "game/flights/TimeAway.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/world/GuidedTutorial.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

namespace {

std::string CityOf(const AirPort* airport) {
    return airport && airport->cityName ? airport->cityName->GetText() : std::string();
}

bool TutorialDone() {
    return keys::tuto.Read() == 1 && !GuidedTutorial::Running() && !GuidedTutorial::UpgradeRunning();
}

// Skips the call when the node is already in that state, since Refresh comes here every frame for
// each row.
void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

}  // namespace

// Waiting planes go straight into the entries in child order, while flights are held apart to be
// sorted and added after them. A card that offers a collect counts as landed, whatever InTheAir
// would say of it.
WelcomeBack::Summary WelcomeBack::Sum(const engine::Node& cards) {
    Summary summary;
    std::vector<Entry> flying;
    for (std::size_t i = 0; i < cards.ChildCount(); ++i) {
        ItemPlane* card = FleetCollect::CardAt(cards, i);
        if (!card) continue;
        if (card->OffersCollect()) {
            summary.entries.push_back({card, true, card->takeMoney, 0, CityOf(card->air.Get())});
            summary.waiting = engine::SaturatingAdd(summary.waiting, card->takeMoney);
        } else if (card->InTheAir()) {
            // A waiting plane is placed by its card's airport, a flight by its jet's; a countdown
            // below 0 counts as 0.
            flying.push_back({card, false, 0, std::max(card->fly->realFlyTime, 0), CityOf(card->jet->air.Get())});
        }
    }
    // Flights with 90, 30 and 30 seconds left come out as 30, 30, 90. The stable sort keeps the
    // equal pair in fleet order, so they do not swap between frames and force a rebuild.
    std::stable_sort(flying.begin(), flying.end(), [](const Entry& a, const Entry& b) { return a.secondsLeft < b.secondsLeft; });
    summary.entries.insert(summary.entries.end(), flying.begin(), flying.end());
    return summary;
}

// Measured now, before the first time save of the run sets the time away back to 0.
void WelcomeBack::Start() {
    away = TimeAway::Passed();
    if (away >= kShowFrom) StartCoroutine(ShowWhenTheWorldIsBack(), "ShowWhenTheWorldIsBack");
}

engine::Routine WelcomeBack::ShowWhenTheWorldIsBack() {
    co_await engine::WaitUntil([] { return LevelContainer::instance && LevelContainer::instance->respawned; });
    co_await engine::WaitForSeconds(kSettleSeconds);
    co_await engine::WaitUntil([this] { return WorldIsBack(); });
    if (!TutorialDone() || !fleet || !fleet->content) co_return;
    shown = Sum(*fleet->content);
    if (shown.entries.empty()) co_return;  // nothing happened to tell of
    if (awayText) awayText->SetText("You were away " + engine::FormatSpan(engine::TruncToInt(away)));
    Rebuild();
    open = true;
    // Run at once, so the total, the button and the held state are right in the frame the panel
    // opens.
    Update();
}

// The cover has lifted, no city is being unlocked, and every plane has its card, with its stored
// earnings read.
bool WelcomeBack::WorldIsBack() const {
    const UIManager* ui = UIManager::instance.Get();
    if (ui && ui->lockedScene && ui->lockedScene->ActiveSelf()) return false;
    if (!fleet || !fleet->content || !LevelContainer::instance || LevelContainer::instance->lockedLevel) return false;
    const engine::Node& cards = *fleet->content;
    if (cards.ChildCount() < LevelContainer::instance->Planes.size()) return false;
    for (std::size_t i = 0; i < cards.ChildCount(); ++i)
        if (const ItemPlane* card = FleetCollect::CardAt(cards, i); card && !card->IP) return false;
    return true;
}

// Holding hides the window but leaves `open` set, so the panel comes back by itself, with a new
// summary, once the hold ends.
bool WelcomeBack::Held() const { return (cityPanel && cityPanel->ActiveSelf()) || GuidedTutorial::Running(); }

void WelcomeBack::Update() {
    if (!open) return;
    const bool held = Held();
    Show(window, !held);
    if (!held) Refresh();
}

void WelcomeBack::LateUpdate() {
    if (open && engine::Screen::Landscape() != fittedLandscape) FitToRows();
}

// The panel follows the cards while it is up: a flight may land, and each time counts down.
void WelcomeBack::Refresh() {
    if (!fleet || !fleet->content) return;
    Summary now = Sum(*fleet->content);
    if (now.entries.empty()) {
        Close();
        return;
    }
    const bool same = SameRows(now, shown);
    shown = std::move(now);
    if (!same) Rebuild();
    // Both bounds are needed: Rebuild stops early on a bad template and can leave fewer views than
    // entries.
    for (std::size_t i = 0; i < views.size() && i < shown.entries.size(); ++i) ShowEntry(views[i], shown.entries[i]);
    if (totalText) totalText->SetText(engine::FormatGrouped(shown.waiting));
    if (collect) collect->interactable = shown.waiting > 0;
}

// Earnings and seconds are not compared: they change only texts, which ShowEntry rewrites anyway,
// while another card, order or landed state needs new rows.
bool WelcomeBack::SameRows(const Summary& a, const Summary& b) {
    return std::equal(a.entries.begin(), a.entries.end(), b.entries.begin(), b.entries.end(), [](const Entry& x, const Entry& y) {
        return x.card.Get() == y.card.Get() && x.landed == y.landed;
    });
}

void WelcomeBack::Rebuild() {
    ClearRows();
    if (!rows) return;
    for (const Entry& entry : shown.entries) {
        engine::Node* node = engine::Instantiate(kRowTemplate, rows.Get());
        WelcomeRow* row = node ? node->GetComponent<WelcomeRow>() : nullptr;
        if (!row) {
            engine::Log::Warning("WelcomeBack: [" + std::string(kRowTemplate) + "] is not a welcome-back row");
            if (node) engine::DestroyImmediate(node);
            return;
        }
        views.push_back({row, engine::FormattedInt{LandsIn}, engine::FormattedInt{engine::FormatGrouped}});
        ShowEntry(views.back(), entry);
    }
    FitToRows();
}

void WelcomeBack::FitToRows() {
    if (!list || !window || views.empty()) return;
    fittedLandscape = engine::Screen::Landscape();
    const float most = engine::Screen::Landscape() && maxListHeightLandscape > 0.0f ? maxListHeightLandscape : maxListHeight;
    const float height = ListHeight(static_cast<int>(views.size()), rowHeight, rowGap, most);
    list->EnsureRect().sizeDelta.y = height;
    window->EnsureRect().sizeDelta.y = chromeHeight + height;
}

// With rows of 100, a gap of 10 and a limit of 400, three rows need 320 and fit. Five need 540, so
// floor((400 - 45) / 110) = 3 whole rows take 330 and the cut one adds 45, which makes 375.
float WelcomeBack::ListHeight(int count, float rowHeight, float rowGap, float most) {
    const float pitch = rowHeight + rowGap;
    const float all = count * pitch - rowGap;
    // No rows would give minus one gap, which the clamp lifts to 0. A pitch of 0 or less must also
    // leave here, before the division.
    if (count <= 0 || all <= most || pitch <= 0.0f) return std::clamp(all, 0.0f, most);
    // Whole rows, then the next one cut through its middle, so the foot never falls on a row edge.
    const float whole = std::max(0.0f, std::floor((most - kPeek * rowHeight) / pitch));
    return whole * pitch + kPeek * rowHeight;
}

void WelcomeBack::ShowEntry(RowView& view, const Entry& entry) {
    WelcomeRow* row = view.row.Get();
    if (!row) return;
    const ItemPlane* card = entry.card.Get();
    if (row->picture && card && card->planesImg) row->picture->sprite = card->planesImg->sprite;
    if (row->place) row->place->SetText(entry.place);
    if (row->detail) row->detail->SetText(entry.landed ? std::string("Landed") : view.left.Of(entry.secondsLeft));
    if (row->amount) row->amount->SetText(view.earnings.Of(entry.earnings));
    Show(row->landedIcon, entry.landed);
    Show(row->flyingIcon, !entry.landed);
    Show(row->earnings, entry.landed);
}

std::string WelcomeBack::LandsIn(int seconds) { return "Lands in " + engine::FormatSpan(seconds); }

void WelcomeBack::ClearRows() {
    for (RowView& view : views)
        if (WelcomeRow* row = view.row.Get()) engine::DestroyImmediate(&row->GetNode());
    views.clear();
}

// The fleet panel opens first, so the coins fly from the cards the player sees.
void WelcomeBack::CollectAll() {
    if (!open) return;
    if (fleet) fleet->CollectAll();
    Close();
}

// `shown` keeps the last summary. Only the coroutine from Start sets `open`, so a closed panel is
// not opened again by Update.
void WelcomeBack::Close() {
    open = false;
    Show(window, false);
    ClearRows();
}

}  // namespace skyroutes
