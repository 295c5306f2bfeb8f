// PlaneMarket: the purchase screen for new planes of four tiers. A carousel shows one tier at a
// time; buying parks the new plane at the first free airport, takes its price, raises that tier's
// price and stores it. At launch it rebuilds the planes the airports have stored.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/store/StoreKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class GameManager;
class LevelContainer;

class PlaneMarket : public engine::Component {
public:
    static inline engine::Ref<PlaneMarket> instance;
    static constexpr float kTierRaise = 1000.0f;
    static constexpr float kTopTierFactor = 1.25f;

    engine::Ref<LevelContainer> lc;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Text> onePrice, twoPrice, threePrice, fourPrice;
    // The buy buttons, usable exactly while their tier can be bought; a text on a button's disabled
    // mark says why it cannot.
    engine::Ref<engine::Button> oneBuy, twoBuy, threeBuy, fourBuy;
    float priceOne = 0.0f, priceTwo = 0.0f, priceThree = 0.0f, priceFour = 0.0f;
    int market = 2;
    engine::Ref<engine::Node> plane1, plane2, plane3, plane4;
    engine::Event<> onPurchase;  // a plane was bought and paid for (not one rebuilt at launch)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LevelOne();
    void LevelTwo();
    void LevelThree();
    void LevelFour();
    void RightArrow() { ++market; }
    void LeftArrow() { --market; }
    void MarketSwitch();
    void ResourcesPlane(int _value, engine::Node* _pos);

    static constexpr int kTiers = 4;

    // Why a tier cannot be bought now: the room in the world comes first, since money would not help.
    enum class Refusal { None, FleetFull, NoFreeAirport, NotEnoughMoney };
    static const char* CaptionOf(Refusal refusal);
    Refusal RefusalOf(int tier) const;

    static std::string ModelPath(int tier) { return "plane-" + std::to_string(tier); }
    // A stored tier taken within 1..4 (logged when it was not), so that a damaged tier still
    // brings its plane back, with its number, card and upgrades, rather than none.
    static int KnownTier(int tier, const std::string& storedAs);

private:
    static float PlaneMarket::*PriceField(int tier);
    float& PriceOf(int tier) { return this->*PriceField(tier); }
    float PriceOf(int tier) const { return this->*PriceField(tier); }
    // The money covers the tier's price (the fraction of a price counts).
    bool CanAfford(int tier) const;
    // Whether the world has room for one more plane, whatever its tier.
    Refusal RoomRefusal() const;
    Refusal RefusalOf(int tier, Refusal room) const;
    static void ShowRefusal(engine::Button& buy, Refusal refusal);
    const engine::StoreKey<float>& KeyOf(int tier) const;
    // The free airport a new plane parks at, or null.
    engine::Node* FirstFreeAirport() const;
    void Buy(int tier);
    void RaisePrice(int tier);
    void ShowOnly(const engine::Ref<engine::Node>& shown);

    engine::Routine ResourcesLoad();
    engine::Routine Rebuild(int tier, engine::Ref<engine::Node> airport);
};

}  // namespace skyroutes
