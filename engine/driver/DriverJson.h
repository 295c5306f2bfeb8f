// DriverJson: how engine values read in the automation interface's replies.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/store/Store.h"

namespace engine {

class DriverJson {
public:
    // The double with the shortest decimal form of `value`, so 0.1f reads 0.1, not 0.100000001.
    static double Number(float value);
    static nlohmann::ordered_json Vector(Vec3 value);
    // {"type":"int|float|string","value":V}
    static nlohmann::ordered_json Typed(const StoreValue& value);
};

}  // namespace engine
