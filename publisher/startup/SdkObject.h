// SdkObject: builds the publisher SDK's object, inactive, in a scene: the attribution component,
// the remote-configuration bootstrap, the play-time counter, the second analytics and social
// bootstraps, the ad manager and the ad developer menu. The start-up activates it and keeps it
// across scenes; its components start then.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace publisher {

inline constexpr const char* kSdkObjectName = "PeloraSDK";

engine::Node& BuildSdkObject(engine::Scene& scene);

}  // namespace publisher
