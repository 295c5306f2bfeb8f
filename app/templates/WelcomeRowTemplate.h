// WelcomeRowTemplate: "WelcomeRow", one plane on the welcome-back panel.
#pragma once

#include "engine/core/Node.h"

namespace skyroutes {

struct WelcomeRowTemplate {
    static constexpr const char* kPath = "WelcomeRow";
    static constexpr float kWidth = 896.0f;
    static constexpr float kHeight = 140.0f;

    // Root: WelcomeRow; the plane's picture, the place, a landed or a flying icon with the line
    // beside it, and the earnings.
    static void Build(engine::Node& root);
};

}  // namespace skyroutes
