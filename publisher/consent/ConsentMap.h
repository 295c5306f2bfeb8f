// ConsentMap: consents by id (purpose or vendor) in the order they were added. The order is part
// of the record: the published consent texts list the entries in it, and the file keeps it.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Pelora::CMP {

class ConsentMap {
public:
    using Entry = std::pair<std::int32_t, bool>;

    ConsentMap() = default;
    // Every id refused, in the order given.
    template <class Ids>
    static ConsentMap AllRefused(const Ids& ids) {
        ConsentMap map;
        for (std::int32_t id : ids) map.Add(id, false);
        return map;
    }

    bool Contains(std::int32_t id) const { return Find(id).has_value(); }
    std::optional<bool> Find(std::int32_t id) const;
    // Changes an id already in the map, keeping its place; false when the id is not there.
    bool Set(std::int32_t id, bool consented);
    // Appends an id, or changes it where it is.
    void Add(std::int32_t id, bool consented);

    const std::vector<Entry>& Entries() const { return entries; }
    std::size_t Size() const { return entries.size(); }
    bool operator==(const ConsentMap&) const = default;

private:
    std::vector<Entry> entries;
};

// An object whose member names are the ids in decimal ("2": false, ...), in map order.
void to_json(nlohmann::ordered_json& json, const ConsentMap& map);
// Throws nlohmann::json::exception or std::invalid_argument when the object is not of that form.
void from_json(const nlohmann::ordered_json& json, ConsentMap& map);

}  // namespace Pelora::CMP
