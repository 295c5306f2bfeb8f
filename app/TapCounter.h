// TapCounter: the placeholder scene's one behaviour: counts taps in the store and shows the count.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class TapCounter : public engine::Component {
public:
    static constexpr const char* kKey = "taps";

    engine::Ref<engine::Text> label;

    void Awake() override;
    // Bound as "Placeholder.Tap".
    void Tap();

private:
    void Show();
};

}  // namespace skyroutes
