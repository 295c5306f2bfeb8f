// PlanesUpgrade: a hangar plane model's link to its world plane. It keeps the plane's speed,
// income and range accumulators in the store and hands their whole-number parts to the card.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/store/StoreKey.h"
#include "game/flights/ItemPlane.h"

namespace skyroutes {

class PlanesUpgrade : public engine::Component {
public:
    static constexpr float kSpeedStep = 8.0f;
    static constexpr float kIncomeStep = 5.0f;
    static constexpr float kDistanceStep = 1.0f;

    engine::Ref<ItemPlane> IP;
    float planespeed = 0.0f;
    float planeincome = 0.0f;
    float distance = 0.0f;
    int indexPlane = 0;

    void Start() override;

    // Sets the card this model stands for and reads its accumulators, so a model that started
    // before it had a card still raises from the stored values.
    void Bind(ItemPlane& card);
    void Resources();
    void PlaneSpeed();
    void PlaneIncome();
    void PlaneDistance();

private:
    // One step of a value: starting value for a never-raised one, the accumulator stored and
    // flushed before the card's whole-number copy is written. False when there is no card.
    bool Raise(float& accumulator, const engine::KeyFamily<float>& accumulatorKey,
               const engine::KeyFamily<int>& cardKey, int ItemPlane::*cardField, float step);
};

}  // namespace skyroutes
