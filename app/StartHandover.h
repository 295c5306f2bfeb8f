// StartHandover: the start scene's one job for now: hand over to the loading scene at once.
#pragma once

#include "engine/core/Component.h"

namespace skyroutes {

class StartHandover : public engine::Component {
public:
    static constexpr int kLoadingSceneIndex = 1;

    void Start() override;
};

}  // namespace skyroutes
