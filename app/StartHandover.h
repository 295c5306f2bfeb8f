// StartHandover: starts the publisher SDK object, keeps it across scenes and hands over to the
// loading scene at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace skyroutes {

class StartHandover : public engine::Component {
public:
    static constexpr int kLoadingSceneIndex = 1;

    engine::Ref<engine::Node> sdkObject;

    void Start() override;
};

}  // namespace skyroutes
