// PlanesUpgrade: the stored speed, income and range accumulators of one plane and their raises.
#include "game/economy/PlanesUpgrade.h"

#include "engine/core/Log.h"
#include "engine/math/Numbers.h"
#include "engine/platform/Haptics.h"
#include "engine/store/Store.h"
#include "game/flights/PlaneController.h"
#include "game/frame/DataManager.h"
#include "game/frame/StoreKeys.h"

namespace skyroutes {

void PlanesUpgrade::Start() { Resources(); }

// Start may already have run without a card, so the values are read again here for the card just
// set.
void PlanesUpgrade::Bind(ItemPlane& card) {
    IP = &card;
    Resources();
}

// Without a card the three fields keep what they held. With one, its saveNumber selects the store
// entries, so the same number must reach Raise when it writes them back.
void PlanesUpgrade::Resources() {
    if (!IP) return;
    const int s = IP->saveNumber;
    planespeed = keys::planeSpeed(s).Read();
    planeincome = keys::planeIncome(s).Read();
    distance = keys::planeDis(s).Read();
}

void PlanesUpgrade::PlaneSpeed() { Raise(planespeed, keys::planeSpeed, keys::sp, &ItemPlane::speedCount, kSpeedStep); }

void PlanesUpgrade::PlaneIncome() {
    Raise(planeincome, keys::planeIncome, keys::in, &ItemPlane::incomeCount, kIncomeStep);
}

void PlanesUpgrade::PlaneDistance() {
    // Raise returns false only when IP is null, so stopping here also guards the use of IP on the
    // next line. The plane's own maxDistance grows along with the stored total, and the saturating
    // add holds it at the limit of its type instead of overflowing. A card without a plane still
    // gets its stored values raised.
    if (!Raise(distance, keys::planeDis, keys::di, &ItemPlane::distanceCount, kDistanceStep)) return;
    if (IP->pc) IP->pc->maxDistance = engine::SaturatingAdd(IP->pc->maxDistance, ItemPlane::kRangePerLevel);
}

bool PlanesUpgrade::Raise(float& accumulator, const engine::KeyFamily<float>& accumulatorKey,
                          const engine::KeyFamily<int>& cardKey, int ItemPlane::*cardField, float step) {
    if (!IP) {
        engine::Log::Warning("PlanesUpgrade: [" + GetNode().Name() + "] has no plane card, upgrade not applied");
        return false;
    }
    const int s = IP->saveNumber;
    // A stored 0 means never upgraded; a negative total or one that is not a number, a damaged store.
    if (!(accumulator > 0.0f)) accumulator = accumulatorKey.takenAs;
    // The accumulator keeps its fraction while the card gets a truncated copy: with a step of 8, a
    // total of 16.5 becomes 24.5 in the store and 24 on the card. The next raise starts from 24.5,
    // so repeated truncation loses nothing.
    accumulator += step;
    accumulatorKey(s).Write(accumulator);
    engine::Store::Main().Save();
    (*IP).*cardField = engine::TruncToInt(accumulator);
    cardKey(s).Write((*IP).*cardField);
    if (DataManager::instance && DataManager::instance->vibration) engine::Haptics::Medium();
    return true;
}

}  // namespace skyroutes
