// LoadingManager: the loading screen. It fills its bar, waits a moment and opens the game scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/ProgressBar.h"

namespace skyroutes {

class LoadingManager : public engine::Component {
public:
    static constexpr float kWaitSeconds = 1.9f;

    engine::Ref<engine::ProgressBar> bar;

    void Start() override;

private:
    engine::Routine OpenGame();
};

}  // namespace skyroutes
