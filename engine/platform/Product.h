// Product: the name and version the game reports about itself (user agent, logs, services).
#pragma once

#include <string>

namespace engine {

class Product {
public:
    static const std::string& Name();
    static const std::string& Version();
    static void SetName(std::string name);
    static void SetVersion(std::string version);

private:
    struct State {
        std::string name = "Skyroutes";
        std::string version = "1.0.0";
    };
    static State& state();
};

}  // namespace engine
