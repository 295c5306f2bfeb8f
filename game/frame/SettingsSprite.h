// SettingsSprite: the two pictures a settings button shows, for its setting on and off.
#pragma once

#include <string>

namespace skyroutes {

struct SettingsSprite {
    std::string on;
    std::string off;

    const std::string& For(bool isOn) const { return isOn ? on : off; }
};

}  // namespace skyroutes
