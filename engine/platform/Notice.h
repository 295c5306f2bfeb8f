// Notice: one desktop notification, as the player sees it: a line of title and an optional body.
#pragma once

#include <string>

namespace engine {

struct Notice {
    std::string title;
    std::string body;
};

}  // namespace engine
