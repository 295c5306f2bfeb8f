// PlayHistory: the counters' names are the file's: "coins", "flights", "distance" with hourly
// sums; "routecoins.F-T", "routeflights.F-T" by airport numbers; "planecoins.S", "planeflights.S",
// "planedistance.S" by purchase number.
#include "game/frame/PlayHistory.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>

#include "engine/core/Clock.h"
#include "engine/store/Store.h"

namespace skyroutes {

namespace {

// A prefix plus a route or plane number makes a counter's name: flights from 3 to 12 count under
// "routeflights.3-12". Totals(prefix) hands the names back without the prefix, which the parsing
// below relies on.
constexpr const char* kRouteCoins = "routecoins.";
constexpr const char* kRouteFlights = "routeflights.";
constexpr const char* kPlaneCoins = "planecoins.";
constexpr const char* kPlaneFlights = "planeflights.";
constexpr const char* kPlaneDistance = "planedistance.";

std::string RouteName(int from, int to) { return std::to_string(from) + "-" + std::to_string(to); }

// The whole text must be a number: "12" passes, while "12a" and empty text fail. After "12a" value
// still holds 12, so use it only when the result is true.
bool ParseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first dash, undoing RouteName: "3-12" gives 3 and 12. A leading dash leaves an
// empty first part and fails.
bool ParseRoute(const std::string& name, int& from, int& to) {
    const std::size_t dash = name.find('-');
    if (dash == std::string::npos) return false;
    return ParseInt(std::string_view(name).substr(0, dash), from) && ParseInt(std::string_view(name).substr(dash + 1), to);
}

// Joins the main store for the life of the process; made after the store, so it leaves it first.
struct Joined {
    engine::Store& store = engine::Store::Main();
    engine::CounterHistory history;
    Joined() { store.Join(history); }
    // The destructor's body runs before the members are destroyed, so the store drops the history
    // while it still exists.
    ~Joined() { store.Leave(history); }
};

}  // namespace

// The history joins the store at the first call, and later calls return the same one.
engine::CounterHistory& PlayHistory::Main() {
    static Joined joined;
    return joined.history;
}

std::int64_t PlayHistory::NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Now().time_since_epoch()).count();
}

void PlayHistory::RecordCollect(int plane, int coins) {
    if (coins <= 0) return;
    engine::CounterHistory& history = Main();
    history.Add(kCoins, coins, NowSeconds());
    // Added without a time, unlike the overall coins above, so a plane has a plain total.
    history.Add(kPlaneCoins + std::to_string(plane), coins);
}

void PlayHistory::RecordDeparture(int from, int to, int plane, int kilometres, int price) {
    engine::CounterHistory& history = Main();
    // Read once, so that the flight and its kilometres carry the same time and cannot fall into
    // different hours.
    const std::int64_t now = NowSeconds();
    // Direction counts: 3-12 and 12-3 are separate routes.
    const std::string route = RouteName(from, to);
    const std::string number = std::to_string(plane);
    history.Add(kFlights, 1, now);
    history.Add(kRouteFlights + route, 1);
    history.Add(kPlaneFlights + number, 1);
    // The flight is counted even when the distance or price is zero or less; just those counters
    // are then skipped.
    if (kilometres > 0) {
        history.Add(kDistance, kilometres, now);
        history.Add(kPlaneDistance + number, kilometres);
    }
    if (price > 0) history.Add(kRouteCoins + route, price);
}

std::vector<PlayHistory::Route> PlayHistory::BestRoutes(std::size_t count) {
    const engine::CounterHistory& history = Main();
    std::vector<Route> routes;
    // Goes by the flight counters because every departure writes one, while a route flown without
    // a price has no coin counter.
    for (const auto& [name, flights] : history.Totals(kRouteFlights)) {
        Route route;
        if (!ParseRoute(name, route.from, route.to)) continue;
        route.flights = flights;
        route.coins = history.Total(kRouteCoins + name);
        routes.push_back(route);
    }
    // Routes equal in both coins and flights come in no fixed order, as std::sort is not stable.
    std::sort(routes.begin(), routes.end(), [](const Route& a, const Route& b) {
        return a.coins != b.coins ? a.coins > b.coins : a.flights > b.flights;
    });
    // Without the check, resize would pad a short list with empty routes.
    if (routes.size() > count) routes.resize(count);
    return routes;
}

std::vector<PlayHistory::Plane> PlayHistory::Planes() {
    const engine::CounterHistory& history = Main();
    std::map<int, Plane> planes;
    // Merges one family of counters into the map, writing the field that the member pointer
    // selects. A plane met under one prefix only keeps 0 in its other fields.
    const auto gather = [&](const char* prefix, std::int64_t Plane::*field) {
        for (const auto& [name, amount] : history.Totals(prefix)) {
            int number = 0;
            if (!ParseInt(name, number) || number < 1) continue;
            Plane& plane = planes[number];
            plane.number = number;
            plane.*field = amount;
        }
    };
    gather(kPlaneFlights, &Plane::flights);
    gather(kPlaneCoins, &Plane::coins);
    gather(kPlaneDistance, &Plane::distance);
    std::vector<Plane> list;
    // The map is ordered by key, so the list comes out by ascending purchase number.
    for (const auto& [number, plane] : planes) list.push_back(plane);
    return list;
}

}  // namespace skyroutes
