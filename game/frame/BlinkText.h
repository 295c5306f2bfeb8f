// BlinkText: makes a label call for attention for as long as it lives, by fading it in and out or
// by pulsing its size.
#pragma once

#include "engine/core/Component.h"

namespace skyroutes {

class BlinkText : public engine::Component {
public:
    bool fadeOut = false;

    void Start() override;
};

}  // namespace skyroutes
