// StatisticsPanel: days are the player's local days, each the sum of the 24 hourly sums from its
// local midnight; hours are labelled with their local start.
#include "game/economy/StatisticsPanel.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/math/Numbers.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/economy/StatisticsRow.h"
#include "game/flights/AirPort.h"
#include "game/flights/PlaneController.h"
#include "game/frame/PlayHistory.h"
#include "game/world/GuidedTutorial.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

namespace {

constexpr std::int64_t kHour = engine::CounterHistory::kHourSeconds;
constexpr std::int64_t kDay = 24 * kHour;
// Indexed by tm_mon, which counts from 0 for January.
constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::tm Local(std::int64_t unixSeconds) {
    return engine::Clock::ToLocal(engine::Clock::TimePoint{std::chrono::seconds{unixSeconds}});
}

std::string HourLabel(std::int64_t unixSeconds) {
    // A label such as "14:00" takes six bytes with its terminator, so eight hold any hour of the
    // day.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:00", Local(unixSeconds).tm_hour);
    return text;
}

std::string DayLabel(std::int64_t unixSeconds) {
    const std::tm day = Local(unixSeconds);
    return std::to_string(day.tm_mday) + " " + kMonths[day.tm_mon % 12];
}

// The start of the local day that holds `unixSeconds`, on the hour.
std::int64_t LocalMidnight(std::int64_t unixSeconds) {
    const std::tm now = Local(unixSeconds);
    // At 14:35:20 this is 14 * 3600 + 35 * 60 + 20 = 52520 seconds, which are then taken off the
    // given time.
    const std::int64_t sinceMidnight = now.tm_hour * kHour + now.tm_min * 60 + now.tm_sec;
    return engine::CounterHistory::HourStart(unixSeconds - sinceMidnight);
}

// A row without a picture shows none, rather than the blank shape an empty sprite draws.
void ShowPicture(StatisticsRow& row, const std::string& sprite) {
    if (!row.picture) return;
    row.picture->sprite = sprite;
    row.picture->GetNode().SetActive(!sprite.empty());
}

std::string Kilometres(std::int64_t km) { return engine::FormatGrouped(km) + " km"; }

// Only a count of exactly 1 takes the singular, so zero reads "0 flights".
std::string Flights(std::int64_t count) { return engine::FormatGrouped(count) + (count == 1 ? " flight" : " flights"); }

// Airport numbers start at 1, so number 3 is Airports[2]. A number outside the list, an empty
// entry or a node without an AirPort gives null, which callers must check.
AirPort* Airport(const LevelContainer& world, int number) {
    if (number < 1 || number > static_cast<int>(world.Airports.size())) return nullptr;
    const engine::Ref<engine::Node>& node = world.Airports[static_cast<std::size_t>(number - 1)];
    return node ? node->GetComponent<AirPort>() : nullptr;
}

// Falls back to a numbered name such as "Airport 3" when the world, the airport or its name text
// is absent or the text is empty, so a route's title has something for both ends.
std::string CityName(const LevelContainer* world, int number) {
    const AirPort* airport = world ? Airport(*world, number) : nullptr;
    if (airport && airport->cityName && !airport->cityName->GetText().empty()) return airport->cityName->GetText();
    return "Airport " + std::to_string(number);
}

}  // namespace

// The figures are read once per opening; Update does not refresh them while the window stays up.
// The scroll position is set last because Refresh can change the number of rows and with it the
// height of the page.
void StatisticsPanel::Open() {
    if (!window) return;
    window->SetActive(true);
    Refresh();
    if (scroll) scroll->SetVerticalNormalizedPosition(1.0f);
}

void StatisticsPanel::Close() {
    if (window) window->SetActive(false);
}

void StatisticsPanel::Update() {
    if (button) button->SetActive(!GuidedTutorial::Running() && !GuidedTutorial::UpgradeRunning());
}

// Relayout comes last because the fills before it add, show and hide the rows whose heights it
// stacks.
void StatisticsPanel::Refresh() {
    FillCharts();
    FillTotals();
    FillRoutes();
    FillPlanes();
    Relayout();
}

void StatisticsPanel::FillCharts() {
    const engine::CounterHistory& history = PlayHistory::Main();
    const std::int64_t now = PlayHistory::NowSeconds();
    if (hourly) {
        // The last bar is the hour still running. At 14:35 that hour starts at 14:00, and going
        // back 23 hours puts the first bar at 15:00 on the day before.
        const std::int64_t first = engine::CounterHistory::HourStart(now) - (kHours - 1) * kHour;
        std::vector<std::string> labels;
        for (int i = 0; i < kHours; ++i) labels.push_back(HourLabel(first + i * kHour));
        // Each of the kHours sums spans one hour, matching the labels one to one.
        hourly->SetValues(history.Sums(PlayHistory::kCoins, first, kHours, 1), labels);
    }
    if (daily) {
        // Today is the last bar, so the first lies 29 days before today's midnight.
        const std::int64_t first = LocalMidnight(now) - (kDays - 1) * kDay;
        std::vector<std::string> labels;
        // The label is taken from the middle of the 24-hour span. Across a daylight saving change
        // a span may start at 23:00 or 01:00 local time, and its start could then name the day
        // before, while its middle still falls on the right date.
        for (int i = 0; i < kDays; ++i) labels.push_back(DayLabel(first + i * kDay + kDay / 2));
        daily->SetValues(history.Sums(PlayHistory::kCoins, first, kDays, 24), labels);
    }
}

void StatisticsPanel::FillTotals() {
    const engine::CounterHistory& history = PlayHistory::Main();
    if (flights) flights->SetText(engine::FormatGrouped(history.Total(PlayHistory::kFlights)));
    if (coins) coins->SetText(engine::FormatGrouped(history.Total(PlayHistory::kCoins)));
    if (distance) distance->SetText(Kilometres(history.Total(PlayHistory::kDistance)));
    const LevelContainer* world = LevelContainer::instance.Get();
    // Shows one more than levelCount, so a count of 0 reads as 1.
    if (cities && world) cities->SetText(engine::FormatGrouped(world->levelCount + 1));
}

void StatisticsPanel::FillRoutes() {
    if (!routes) return;
    const LevelContainer* world = LevelContainer::instance.Get();
    const std::vector<PlayHistory::Route> best = PlayHistory::BestRoutes(kBestRoutes);
    // Rows are matched to routes by position, so each refill overwrites the texts a row held
    // before, whichever route it showed.
    for (std::size_t i = 0; i < best.size(); ++i) {
        StatisticsRow* row = Row(*routes, i);
        if (!row) return;
        const PlayHistory::Route& route = best[i];
        if (row->title) row->title->SetText(CityName(world, route.from) + " \u2192 " + CityName(world, route.to));
        if (row->detail) row->detail->SetText(Flights(route.flights));
        if (row->amount) row->amount->SetText(engine::FormatGrouped(route.coins));
        // The picture is that of the route's destination. Without a known airport the empty name
        // makes ShowPicture hide it.
        const AirPort* destination = world ? Airport(*world, route.to) : nullptr;
        ShowPicture(*row, destination ? destination->cityVectorIcon : std::string());
    }
    // A list filled earlier with more entries still has its extra rows, and these would show old
    // figures if left active.
    HideRowsFrom(*routes, best.size());
    if (noRoutes) noRoutes->SetActive(best.empty());
}

void StatisticsPanel::FillPlanes() {
    if (!planes) return;
    const LevelContainer* world = LevelContainer::instance.Get();
    const std::vector<PlayHistory::Plane> figures = PlayHistory::Planes();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        StatisticsRow* row = Row(*planes, i);
        if (!row) return;
        const PlayHistory::Plane& plane = figures[i];
        // Plane numbers start at 1, so number 3 is Planes[2]. A number of 0 would wrap to a huge
        // index here, which is why the number is tested below before the index is used.
        const std::size_t index = static_cast<std::size_t>(plane.number - 1);
        const PlaneController* model = world && plane.number >= 1 && index < world->Planes.size() && world->Planes[index]
                                           ? world->Planes[index]->GetComponent<PlaneController>()
                                           : nullptr;
        // Without a model the tier is set one past the last name, so the test below fails and the
        // title falls back to "Plane", as in "Plane #3". A planeLevel of 0 wraps to a huge value
        // and ends the same way.
        const std::size_t tier = model ? static_cast<std::size_t>(model->planeLevel - 1) : tierNames.size();
        const std::string name = tier < tierNames.size() ? tierNames[tier] : std::string("Plane");
        if (row->title) row->title->SetText(name + " #" + std::to_string(plane.number));
        if (row->detail) row->detail->SetText(Flights(plane.flights) + ", " + Kilometres(plane.distance));
        if (row->amount) row->amount->SetText(engine::FormatGrouped(plane.coins));
        ShowPicture(*row, tier < tierPictures.size() ? tierPictures[tier] : std::string());
    }
    HideRowsFrom(*planes, figures.size());
    if (noPlanes) noPlanes->SetActive(figures.empty());
}

// Callers ask for indexes in rising order from 0, so a missing row is the next child and one new
// node is enough. A reused row may have been hidden by an earlier, shorter fill and is therefore
// switched on again. The result is null when no node could be had or it carries no StatisticsRow.
StatisticsRow* StatisticsPanel::Row(engine::Node& list, std::size_t index) {
    engine::Node* node = index < list.ChildCount() ? list.Child(index) : engine::Instantiate(kRowTemplate, &list);
    if (!node) return nullptr;
    node->SetActive(true);
    return node->GetComponent<StatisticsRow>();
}

// Surplus rows are hidden and kept as children, so Row can take them up again when the list grows.
// A count at or past the number of children changes nothing.
void StatisticsPanel::HideRowsFrom(engine::Node& list, std::size_t count) {
    for (std::size_t i = count; i < list.ChildCount(); ++i) list.Child(i)->SetActive(false);
}

// The lists first, so that the page stacks them at their new heights in this frame.
void StatisticsPanel::Relayout() {
    for (const engine::Ref<engine::Node>& list : {routes, planes})
        if (list)
            if (auto* group = list->GetComponent<engine::VerticalLayoutGroup>()) group->Rebuild();
    if (scroll && scroll->content)
        if (auto* page = scroll->content->GetComponent<engine::VerticalLayoutGroup>()) page->Rebuild();
}

}  // namespace skyroutes
