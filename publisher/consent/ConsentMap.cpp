// ConsentMap: a small ordered map; the consent maps hold a few dozen entries at most.
#include "publisher/consent/ConsentMap.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace Pelora::CMP {

namespace {
// Entries sit in a vector and are found by linear scan, so the order of insertion survives, and
// Add keeps each id unique by trying Set first. Writing turns each id into a decimal member name.
// Reading parses the names back through ParseId and rebuilds the map with Add.
std::int32_t ParseId(const std::string& text) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character it cannot use: "12a" gives 12 with end short of the
    // text, which the end check rejects.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument("consent id \"" + text.substr(0, 16) + "\" is not a whole number");
    return id;
}
}  // namespace

std::optional<bool> ConsentMap::Find(std::int32_t id) const {
    const auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.first == id; });
    if (it == entries.end()) return std::nullopt;
    return it->second;
}

bool ConsentMap::Set(std::int32_t id, bool consented) {
    const auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.first == id; });
    if (it == entries.end()) return false;
    it->second = consented;
    return true;
}

void ConsentMap::Add(std::int32_t id, bool consented) {
    if (!Set(id, consented)) entries.emplace_back(id, consented);
}

void to_json(nlohmann::ordered_json& json, const ConsentMap& map) {
    json = nlohmann::ordered_json::object();
    for (const auto& [id, consented] : map.Entries()) json[std::to_string(id)] = consented;
}

void from_json(const nlohmann::ordered_json& json, ConsentMap& map) {
    if (!json.is_object()) throw std::invalid_argument("consents are not an object");
    // Filled aside and moved in last, so a bad key or a non-boolean value throws with map
    // unchanged.
    ConsentMap read;
    for (const auto& [key, value] : json.items()) read.Add(ParseId(key), value.get<bool>());
    map = std::move(read);
}

}  // namespace Pelora::CMP
