// FullWorldSave: written through the game's own key catalogue, so it reads as the game wrote it.
#include "FullWorldSave.h"

#include "app/content/WorldCities.h"
#include "game/flights/HalfFlights.h"
#include "game/frame/StoreKeys.h"
#include "game/world/LevelContainer.h"

namespace skyroutes::bench {

namespace {
constexpr int kTier = 1;
constexpr int kLegPrice = 250;
constexpr float kShareFlown = 0.5f;
}  // namespace

int FullWorldSave::Write(std::span<const content::City> cities) {
    const int maxLevel = content::WorldCities::MaxLevelOf(cities);
    keys::airport.Write(maxLevel);
    keys::tuto.Write(1);
    keys::tuto2.Write(1);
    keys::money.Write(1'000'000);
    const int planes = maxLevel + 1;  // airports 1 to maxLevel + 1 are unlocked
    for (int p = 1; p <= planes; ++p) {
        const int start = p;
        const int end = p % planes + 1;
        const int entry = p - 1;
        keys::typeList(entry).Write(kTier);
        keys::startList(entry).Write(start);
        keys::targetList(entry).Write(end);
        keys::orderList(entry).Write(p);
        keys::savefaketime(end).Write(kSecondsLeft);
        keys::maxtimeAirport(end).Write(kSecondsLeft / kShareFlown);
        keys::price(end).Write(kLegPrice);
        keys::slider(p).Write(kShareFlown);
    }
    for (const auto& count : {keys::typeListCount, keys::startListCount, keys::targetListCount, keys::orderListCount})
        count.Write(planes);
    return planes;
}

// The world resumes one flight per respawn step; each then waits for its restart.
double FullWorldSave::ResumeSeconds(int planes) {
    return LevelContainer::kResumeGap * planes + HalfFlights::kRestartDelay + 1.0;
}

}  // namespace skyroutes::bench
