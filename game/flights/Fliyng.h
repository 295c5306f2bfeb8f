// Fliyng: the small part of a flight object that tells the plane card how many whole seconds of the
// flight are left.
// Spelt so on purpose (bindings, records and scripts use them): `Fliyng`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyroutes {

class Jet;

class Fliyng : public engine::Component {
public:
    int realFlyTime = 0;
    float sliderV = 0.0f;  // the flight's duration when it was made; the card only tests it against 0

    void Awake() override;
    void Update() override;

private:
    Jet* Flight() const;

    mutable engine::Ref<Jet> flight;  // searched for again only while none is found
};

}  // namespace skyroutes
