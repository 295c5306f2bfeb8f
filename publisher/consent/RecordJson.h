// RecordJson: how the consent record's parts read their members: a member missing from the file
// keeps the value the part was made with, one that is present replaces it whole, and one of the
// wrong kind makes the whole file unreadable (the reader throws).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Pelora::CMP {

template <class T>
void ReadMember(const nlohmann::ordered_json& json, const char* name, T& field) {
    if (const auto it = json.find(name); it != json.end()) it->get_to(field);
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
