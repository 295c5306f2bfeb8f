// DriverJson: float values printed as people wrote them, vectors as arrays, store values typed.
#include "engine/driver/DriverJson.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

double DriverJson::Number(float value) {
    if (!std::isfinite(value)) return value;  // written as null, which is what JSON can say
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

nlohmann::ordered_json DriverJson::Vector(Vec3 value) {
    return {Number(value.x), Number(value.y), Number(value.z)};
}

nlohmann::ordered_json DriverJson::Typed(const StoreValue& value) {
    nlohmann::ordered_json typed;
    typed["type"] = std::string(StoreValueTypeName(value));
    std::visit(
        [&typed](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                typed["value"] = Number(v);
            else
                typed["value"] = v;
        },
        value);
    return typed;
}

}  // namespace engine
