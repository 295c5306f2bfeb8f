// PilotAndHostes: a staff figure in a hangar plane model; it settles into its idle pose when it
// first shows and greets when a purchase adds it.
// Spelt so on purpose (bindings, records and scripts use them): `PilotAndHostes`.
#pragma once

#include "engine/core/Component.h"

namespace skyroutes {

class PilotAndHostes : public engine::Component {
public:
    static constexpr const char* kIdleTrigger = "idle";
    static constexpr const char* kPickTrigger = "Pick";
    static constexpr float kIdleScale = 0.9f;
    static constexpr float kIdleSeconds = 0.25f;
    static constexpr float kIdleDelay = 0.5f;

    void Start() override;
    void Pick();

private:
    void Fire(const char* trigger);

    // A figure shown and greeted in one step starts after the greeting was asked for; the greeting
    // then follows its idle instead of being cut short by it.
    bool started = false;
    bool pickWaiting = false;
};

}  // namespace skyroutes
