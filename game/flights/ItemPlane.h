// ItemPlane: a plane's card in the fleet list. It sends the plane (opening the destination list),
// shows the flight's progress bar and remaining time while it flies, shows the earnings after the
// flight until the player collects them as a burst of coins, and feeds the plane model its speed,
// income and distance figures every frame.
#pragma once

#include <optional>

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/FormattedInt.h"
#include "engine/math/Numbers.h"
#include "engine/store/StoreKey.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flights/Coin.h"
#include "game/flights/Jet.h"

namespace skyroutes {

class AirPort;
class Fliyng;
class PlaneController;

class ItemPlane : public engine::Component {
public:
    static constexpr int kDefaultSpeed = 55;
    static constexpr int kDefaultIncome = 5;
    static constexpr int kDefaultDistance = 5;
    static constexpr int kRangePerLevel = 700;
    static constexpr float kSliderDelay = 0.025f;
    static constexpr float kCatchUpAfter = 3.0f;  // seconds away below which the bar is not caught up
    static constexpr int kCoins = 8;
    static constexpr float kCoinGap = 0.07f;
    static constexpr float kPayDelay = 1.0f;
    // From the payment, a second after the last launch, until that coin lands.
    static constexpr float kCountUpSeconds = Coin::kPopSeconds + Coin::kPause + Coin::kFlySeconds - kPayDelay;
    static constexpr int kNameChild = 1;
    static constexpr int kCoinStartChild = 0;

    engine::Ref<engine::Text> timetext;
    engine::Ref<engine::Text> moneytext;
    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::Image> planesImg;
    engine::Ref<AirPort> air;
    engine::Ref<PlaneController> pc;
    engine::Ref<Jet> jet;
    engine::Ref<engine::Node> Progress;
    engine::Ref<engine::Node> Starting;
    engine::Ref<engine::Node> Money;
    int speedCount = 0;
    int incomeCount = 0;
    int distanceCount = 0;
    engine::Ref<Fliyng> fly;
    float sliderValue = 0.0f;
    int takeMoney = 0;
    float maxTime = 0.0f;
    bool repeat = false;
    int saveNumber = 0;
    engine::Ref<engine::Node> vipicon;
    bool halfFly = false;
    bool vip = false;
    bool IP = false;
    // Earnings of a collect whose coins are still flying, paid once by whichever comes first:
    // the end of the burst or the plane's next departure.
    std::optional<int> pendingPay;

    void Start() override;
    void Update() override;

    void StartLocations();
    void CollectMoney();
    void GetCoin(int _value);
    void Reset();
    void CalculateTime();
    // The arrival's part on the card: the earnings view and the trip's price added and stored.
    void Land(Jet::Arrival form, int tripPrice);
    // The card shows its earnings view, so its collect can be tapped; a collect under way has
    // hidden it already.
    bool OffersCollect() const;
    // A flight is bound to the card; `fly` tells the seconds it has left.
    bool InTheAir() const;

    // hh:mm:ss of whole seconds, each field at least two digits.
    static std::string FlightTimeText(int seconds);

private:
    engine::Routine StartSequence();
    engine::Routine CoinBurst();
    void ClearFlight();
    void PayPendingCollect();
    void CountUpCounter();
    void FeedModel() const;
    void FollowFlight();
    static void Show(const engine::Ref<engine::Node>& view, bool shown);
    // The key of this card's bar, written every frame of a flight; built again when `saveNumber` changes.
    const engine::StoreKey<float>& SliderKey();

    // What the steady frame would otherwise search for, format or build again each time.
    engine::CachedComponent<engine::Text> nameLabel{engine::ComponentSearch::InChildren};
    engine::FormattedInt shownTime{FlightTimeText};
    engine::FormattedInt shownMoney{engine::FormatInt};
    engine::StoreKey<float> sliderKey;
    int sliderKeyNumber = 0;
    engine::Store::Slot sliderSlot;
};

}  // namespace skyroutes
