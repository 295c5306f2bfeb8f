// RecordJson: how the consent record's parts read their members: a member missing from the file
// keeps the value the part was made with, one that is present replaces it whole, and one of the
// wrong kind makes the whole file unreadable (the reader throws).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Pelora::CMP {

template <class T>
void ReadMember(const nlohmann::ordered_json& json, const char* name, T& field) {
    if (const auto it = json.find(name); it != json.end()) it->get_to(field);
}

// A 32-bit whole number. One beyond that range is of the wrong kind: converting it would be
// undefined or would wrap. A fraction is cut toward zero, as it always was.
inline void ReadMember(const nlohmann::ordered_json& json, const char* name, std::int32_t& field) {
    const auto it = json.find(name);
    if (it == json.end()) return;
    if (!it->is_number()) {
        it->get_to(field);  // throws, naming the kind it found
        return;
    }
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    const double number = it->is_number_unsigned() ? static_cast<double>(it->get<std::uint64_t>())
                          : it->is_number_integer() ? static_cast<double>(it->get<std::int64_t>())
                                                    : it->get<double>();
    if (!(std::trunc(number) >= kMin && std::trunc(number) <= kMax))
        throw std::out_of_range(std::string(name) + " is beyond the range of a 32-bit whole number");
    field = static_cast<std::int32_t>(number);
}

// A text that may be absent, written as null.
inline void ReadMember(const nlohmann::ordered_json& json, const char* name, std::optional<std::string>& field) {
    const auto it = json.find(name);
    if (it == json.end()) return;
    field = it->is_null() ? std::nullopt : std::optional<std::string>(it->get<std::string>());
}

inline nlohmann::ordered_json OptionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

// Refuses anything but an object, so a part written as null or a list is not taken for a default.
inline void RequireObject(const nlohmann::ordered_json& json, const char* part) {
    if (!json.is_object()) throw std::invalid_argument(std::string(part) + " is not an object");
}

}  // namespace Pelora::CMP
