// PlayHistory: what the player has done over time, kept beside the saved values in the store's file
// (an engine::CounterHistory joined to the main store, so each record is committed with the keys
// written in the same moment). A collect counts its coins, by the hour and for its plane, in the
// frame that adds them to the money; a departure counts the flight, its kilometres and its price
// for the route and the plane, in the frame that records the trip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/CounterHistory.h"

namespace skyroutes {

class PlayHistory {
public:
    static constexpr const char* kCoins = "coins";
    static constexpr const char* kFlights = "flights";
    static constexpr const char* kDistance = "distance";

    struct Route {
        int from = 0;  // airport numbers
        int to = 0;
        std::int64_t coins = 0;
        std::int64_t flights = 0;
    };
    struct Plane {
        int number = 0;  // purchase number
        std::int64_t coins = 0;
        std::int64_t flights = 0;
        std::int64_t distance = 0;
    };

    static engine::CounterHistory& Main();

    static void RecordCollect(int plane, int coins);
    static void RecordDeparture(int from, int to, int plane, int kilometres, int price);

    // The routes by the coins their departures were priced at, best first (more flights first at a
    // tie), at most `count`.
    static std::vector<Route> BestRoutes(std::size_t count);
    // Every plane with a record, by purchase number.
    static std::vector<Plane> Planes();
    // Now on the game's clock, in seconds since 1970 (UTC).
    static std::int64_t NowSeconds();
};

}  // namespace skyroutes
