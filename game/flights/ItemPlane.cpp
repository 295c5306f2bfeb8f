#include "game/flights/ItemPlane.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Numbers.h"
#include "engine/platform/Haptics.h"
#include "game/flights/AirPort.h"
#include "game/flights/CityScroll.h"
#include "game/economy/GamePanel.h"
#include "game/flights/CoinManager.h"
#include "game/flights/Fliyng.h"
#include "game/flights/PlaneController.h"
#include "game/flights/TimeAway.h"
#include "game/frame/DataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

namespace {

// Like a stored 0, a negative figure (a damaged store) is taken as the starting value: it would make
// a trip take negative time, pay less than nothing or put every destination out of range.
int NotNegative(const engine::StoreKey<int>& key) {
    const int stored = key.ReadOrTaken();
    if (stored >= 0) return stored;
    engine::Log::Warning("ItemPlane: [" + key.name + "] " + std::to_string(stored) + " is negative, taken as " +
                         std::to_string(key.takenAs));
    return key.takenAs;
}

}  // namespace

void ItemPlane::Start() { StartCoroutine(StartSequence(), "StartSequence"); }

engine::Routine ItemPlane::StartSequence() {
    co_await engine::EndOfFrame();
    takeMoney = keys::takemoney(saveNumber).Read();
    speedCount = NotNegative(keys::sp(saveNumber));
    incomeCount = NotNegative(keys::in(saveNumber));
    distanceCount = NotNegative(keys::di(saveNumber));
    if (takeMoney > 0) {
        Show(Starting, false);
        Show(Money, true);
    }
    if (pc) pc->maxDistance = engine::SaturatingAdd(pc->maxDistance, engine::SaturatingMul(distanceCount, kRangePerLevel));
    IP = true;
    co_await engine::WaitForSeconds(kSliderDelay);
    sliderValue = keys::slider(saveNumber).Read();
}

void ItemPlane::Update() {
    if (!IP || !air) return;
    vip = air->vip;
    Show(vipicon, vip);
    if (Starting && Starting->ChildCount() > kNameChild && air->cityName)
        if (engine::Text* label = nameLabel.On(Starting->Child(kNameChild))) label->SetText(air->cityName->GetText());
    FeedModel();
    if (moneytext) moneytext->SetText(shownMoney.Of(takeMoney));
    if (!jet && !fly) return;
    CalculateTime();
    FollowFlight();
}

void ItemPlane::FeedModel() const {
    if (!pc) return;
    pc->planeSpeed = static_cast<float>(speedCount);
    pc->incomeValue = static_cast<float>(incomeCount);
    pc->distanceLevel = distanceCount;
}

void ItemPlane::FollowFlight() {
    const AirPort* d = jet ? jet->air.Get() : nullptr;
    if (!repeat && fly && fly->sliderV != 0.0f && d) {
        repeat = true;
        const float away = TimeAway::Passed();
        if (away > kCatchUpAfter && d->MaxTimeAtOtherAirport > 0.0f) sliderValue += away / d->MaxTimeAtOtherAirport;
        maxTime = d->MaxTimeAtOtherAirport;
    }
    if (maxTime <= 0.0f) return;
    sliderValue += engine::Time::deltaTime / maxTime;
    SliderKey().Write(sliderValue, sliderSlot);
    if (bar) bar->SetValueWithoutNotify(sliderValue);
}

std::string ItemPlane::FlightTimeText(int seconds) {
    return engine::FormatTwoDigits(seconds / 3600) + ":" + engine::FormatTwoDigits((seconds % 3600) / 60) + ":" +
           engine::FormatTwoDigits(seconds % 60);
}

void ItemPlane::CalculateTime() {
    if (timetext && fly) timetext->SetText(shownTime.Of(fly->realFlyTime));
}

const engine::StoreKey<float>& ItemPlane::SliderKey() {
    if (sliderKey.name.empty() || sliderKeyNumber != saveNumber) {
        sliderKey = keys::slider(saveNumber);
        sliderKeyNumber = saveNumber;
    }
    return sliderKey;
}

void ItemPlane::StartLocations() {
    AirPort* s = air.Get();
    LevelContainer* world = LevelContainer::instance.Get();
    // Until its start sequence has read the plane's figures the card cannot say how fast it flies.
    if (!s || !pc || !world || !IP) return;
    FeedModel();
    if (vip) s->VIPSelectedPlane();
    else s->SelectedPlane();
    pc->oldestAirport = &s->GetNode();
    CityScroll* list = world->scroll.Get();
    if (!list) return;
    list->GetNode().SetActive(true);
    if (vip) list->SpawnVIP(*pc, *this);
    else list->Spawn(world->levelCount, *pc, *this);
}

void ItemPlane::Reset() {
    PayPendingCollect();
    ClearFlight();
}

void ItemPlane::ClearFlight() {
    sliderValue = 0.0f;
    takeMoney = 0;
    maxTime = 0.0f;
    repeat = false;
    keys::slider(saveNumber).Write(0.0f);
    keys::takemoney(saveNumber).Write(0);
}

void ItemPlane::Land(Jet::Arrival form, int tripPrice) {
    Show(Progress, false);
    Show(Money, true);
    if (form != Jet::Arrival::LandedWhileAway) Reset();
    if (form != Jet::Arrival::Normal) halfFly = false;
    // Earnings kept from before a trip that landed while away may already be near the limit.
    takeMoney = engine::SaturatingAdd(takeMoney, tripPrice);
    keys::takemoney(saveNumber).Write(takeMoney);
}

void ItemPlane::CollectMoney() {
    GetCoin(takeMoney);
    Show(Starting, true);
    Show(Money, false);
}

void ItemPlane::GetCoin(int _value) {
    pendingPay = _value;
    StartCoroutine(CoinBurst(), "GetCoin");
}

engine::Routine ItemPlane::CoinBurst() {
    for (int launched = 0; launched < kCoins; ++launched) {
        co_await engine::WaitForSeconds(kCoinGap);
        if (CoinManager::Instance && Money && Money->ChildCount() > kCoinStartChild)
            CoinManager::Instance->Setup(*Money->Child(kCoinStartChild));
        if (DataManager::instance && DataManager::instance->vibration) engine::Haptics::Light();
    }
    co_await engine::WaitForSeconds(kPayDelay);
    PayPendingCollect();
    CountUpCounter();
}

// The counter counts up to the new sum while the last coins land, rather than jumping to it.
void ItemPlane::CountUpCounter() {
    GamePanel* hud = UIManager::instance ? UIManager::instance->gamePanel.Get() : nullptr;
    if (hud && GameManager::instance) hud->SetMoney(GameManager::instance->money, kCountUpSeconds);
}

// The earnings leave the card in the same flush that adds them to the money, so a stop at any
// moment finds them in exactly one of the two.
void ItemPlane::PayPendingCollect() {
    if (!pendingPay) return;
    const int value = *pendingPay;
    pendingPay.reset();
    ClearFlight();
    if (GameManager::instance) GameManager::instance->AddMoney(value);
}

void ItemPlane::Show(const engine::Ref<engine::Node>& view, bool shown) {
    if (view) view->SetActive(shown);
}

}  // namespace skyroutes
