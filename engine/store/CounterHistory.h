// CounterHistory: named counters kept in the store's file beside its values, each with an all-time
// total and, for those added with a time, hourly sums keyed by the start of the UTC hour. Hours
// older than kKeptHours before the latest recorded one are dropped in the commit that writes it,
// so the table stays bounded however long the game is played; the totals are never dropped.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/StoreTable.h"

struct sqlite3_stmt;

namespace engine {

class CounterHistory final : public StoreTable {
public:
    static constexpr std::int64_t kHourSeconds = 3600;
    static constexpr std::int64_t kKeptHours = 90 * 24;

    CounterHistory() = default;
    ~CounterHistory() override;
    CounterHistory(const CounterHistory&) = delete;
    CounterHistory& operator=(const CounterHistory&) = delete;

    // The start of the UTC hour that holds `unixSeconds`.
    static std::int64_t HourStart(std::int64_t unixSeconds);

    // Adds to the counter's total only.
    void Add(const std::string& counter, std::int64_t amount);
    // Adds to the total and to the hour holding `unixSeconds`, dropping hours that fell out of reach.
    void Add(const std::string& counter, std::int64_t amount, std::int64_t unixSeconds);

    std::int64_t Total(const std::string& counter) const;
    // Every counter whose name starts with `prefix`, by the rest of its name, with its total.
    std::vector<std::pair<std::string, std::int64_t>> Totals(const std::string& prefix) const;
    // `count` sums of `hoursEach` consecutive hours, the first starting at the hour of `fromSeconds`.
    std::vector<std::int64_t> Sums(const std::string& counter, std::int64_t fromSeconds, int count,
                                   int hoursEach) const;

    void Load(sqlite3* db) override;
    bool HasPendingChanges() const override;
    bool Write(sqlite3* db) override;
    void Committed() override;
    void Release() override;
    void Clear() override;

private:
    using HourKey = std::pair<std::string, std::int64_t>;
    template <class Key>
    struct Counts {
        std::map<Key, std::int64_t> saved;    // as the file holds them
        std::map<Key, std::int64_t> pending;  // added since, written at the next commit
        std::int64_t Read(const Key& key) const;
    };
    using Statement = sqlite3_stmt*;

    void Drop(std::int64_t beforeHour);
    bool Prepare(sqlite3* db);
    bool WriteCounts();
    void LoadTotals(sqlite3* db);
    void LoadHours(sqlite3* db);

    Counts<std::string> totals;
    Counts<HourKey> hours;
    std::int64_t latestHour = 0;   // the newest hour recorded; hours far before it are dropped
    std::int64_t droppedBefore = 0;  // hours before this go from the file at the next commit
    bool clearPending = false;

    sqlite3* preparedOn = nullptr;
    bool unusable = false;  // the file's tables are not of this layout: nothing is written to them
    Statement addTotal = nullptr;
    Statement addHour = nullptr;
    Statement dropHours = nullptr;
};

}  // namespace engine
