// CounterHistory: its counts in memory, split into what the file holds and what it is yet to get,
// and the two tables that keep them.
#include "engine/store/CounterHistory.h"

#include <sqlite3.h>

#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Counts live in memory as two maps of the same shape, and a read adds the saved amount to the
// pending one. Adding touches only the pending side; Write sends those deltas through upserts
// inside the transaction Store has open, and Committed then folds them into the saved side. After
// a rollback the deltas are still pending and go again with the next save. Load replaces the saved
// side alone, so counts added before the file was opened stay on top of it. The prepared
// statements belong to one connection and have to be released before it closes.
constexpr const char* kCreateTotals =
    "CREATE TABLE IF NOT EXISTS history_totals(counter TEXT PRIMARY KEY NOT NULL, amount INTEGER NOT NULL)";
// The hour leads the key so that deleting old hours is a range at the front of the index. In
// memory the counter leads instead, which keeps one counter's hours side by side for Sums.
constexpr const char* kCreateHours =
    "CREATE TABLE IF NOT EXISTS history_hours(hour INTEGER NOT NULL, counter TEXT NOT NULL, "
    "amount INTEGER NOT NULL, PRIMARY KEY(hour, counter))";
constexpr const char* kSelectTotals = "SELECT counter, amount FROM history_totals";
constexpr const char* kSelectHours = "SELECT hour, counter, amount FROM history_hours";
// The file adds what it is given to what it holds, so a delta counted once is written once.
constexpr const char* kAddTotal =
    "INSERT INTO history_totals(counter, amount) VALUES(?1, ?2) "
    "ON CONFLICT(counter) DO UPDATE SET amount = amount + excluded.amount";
constexpr const char* kAddHour =
    "INSERT INTO history_hours(hour, counter, amount) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(hour, counter) DO UPDATE SET amount = amount + excluded.amount";
constexpr const char* kDropHours = "DELETE FROM history_hours WHERE hour < ?1";

// Overflow needs both numbers to have the same sign, so the sign of `b` alone tells which limit
// was passed: max + 1 stays at max, min - 1 at min.
std::int64_t SaturatingAdd64(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

template <class Key>
void AddTo(std::map<Key, std::int64_t>& counts, const Key& key, std::int64_t amount) {
    // A new key starts at zero. Deltas that cancel, such as +5 then -5, leave an entry of 0, which
    // still counts as pending.
    std::int64_t& held = counts[key];
    held = SaturatingAdd64(held, amount);
}

std::string ReadText(sqlite3_stmt* row, int column) {
    // The text is asked for before its size, because the size is that of the converted text.
    // Taking the size from SQLite also keeps any zero bytes inside a name.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// An SQLite column can hold a value of another type than it declares, and reading text as an
// integer would quietly give 0. The types are checked before any read, as reading may convert the
// value.
bool Readable(sqlite3_stmt* row, int textColumn, int firstInteger, int lastInteger) {
    if (sqlite3_column_type(row, textColumn) != SQLITE_TEXT) return false;
    for (int column = firstInteger; column <= lastInteger; ++column)
        if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return false;
    return true;
}

// Null when the file has no such table (an older save) or it is not of this layout.
sqlite3_stmt* Select(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) return statement;
    sqlite3_finalize(statement);
    return nullptr;
}

void WarnUnreadable(int unreadable, const char* table) {
    if (unreadable > 0)
        Log::Warning(std::string("CounterHistory: [") + table + "] " + std::to_string(unreadable) +
                     " unreadable rows ignored");
}

}  // namespace

template <class Key>
std::int64_t CounterHistory::Counts<Key>::Read(const Key& key) const {
    std::int64_t sum = 0;
    if (const auto it = saved.find(key); it != saved.end()) sum = it->second;
    if (const auto it = pending.find(key); it != pending.end()) sum = SaturatingAdd64(sum, it->second);
    return sum;
}

CounterHistory::~CounterHistory() { Release(); }

std::int64_t CounterHistory::HourStart(std::int64_t unixSeconds) {
    // The remainder of a negative time is negative, so it is shifted up to round down and not
    // toward zero: 7265 gives 65 and starts at 7200, while -1 gives -1, then 3599, and starts at
    // -3600.
    const std::int64_t inHour = unixSeconds % kHourSeconds;
    return unixSeconds - (inHour < 0 ? inHour + kHourSeconds : inHour);
}

void CounterHistory::Add(const std::string& counter, std::int64_t amount) {
    if (amount == 0) return;
    AddTo(totals.pending, counter, amount);
}

void CounterHistory::Add(const std::string& counter, std::int64_t amount, std::int64_t unixSeconds) {
    if (amount == 0) return;
    Add(counter, amount);
    const std::int64_t hour = HourStart(unixSeconds);
    AddTo(hours.pending, HourKey{counter, hour}, amount);
    // Only a newer hour moves the cutoff. The latest hour counts among the 2160 kept, hence the
    // minus one: with the latest at 7776000 the cutoff is 3600, so hour 0 goes and hour 3600
    // stays.
    if (hour <= latestHour) return;
    latestHour = hour;
    Drop(hour - (kKeptHours - 1) * kHourSeconds);
}

void CounterHistory::Drop(std::int64_t beforeHour) {
    // The cutoff only moves forward until a commit or a load resets it to 0, so the one delete in
    // Write covers every drop made since.
    if (beforeHour <= droppedBefore) return;
    droppedBefore = beforeHour;
    for (auto* counts : {&hours.saved, &hours.pending})
        std::erase_if(*counts, [beforeHour](const auto& entry) { return entry.first.second < beforeHour; });
}

std::int64_t CounterHistory::Total(const std::string& counter) const { return totals.Read(counter); }

std::vector<std::pair<std::string, std::int64_t>> CounterHistory::Totals(const std::string& prefix) const {
    std::map<std::string, std::int64_t> found;
    // Names sharing a prefix are neighbours in a sorted map, so each walk stops at the first that
    // differs. A counter found in both maps is entered once, and Total already adds its two sides.
    // A counter named exactly like the prefix comes back under an empty name.
    for (const auto* counts : {&totals.saved, &totals.pending})
        for (auto it = counts->lower_bound(prefix); it != counts->end() && it->first.starts_with(prefix); ++it)
            found.try_emplace(it->first.substr(prefix.size()), Total(it->first));
    return {found.begin(), found.end()};
}

std::vector<std::int64_t> CounterHistory::Sums(const std::string& counter, std::int64_t fromSeconds, int count,
                                               int hoursEach) const {
    std::vector<std::int64_t> sums(static_cast<std::size_t>(count > 0 ? count : 0), 0);
    // A width of zero would divide by zero below; the caller gets zeros instead, and a negative
    // `count` gives an empty list.
    if (hoursEach <= 0) return sums;
    const std::int64_t first = HourStart(fromSeconds);
    const std::int64_t span = hoursEach * kHourSeconds;
    for (const auto* counts : {&hours.saved, &hours.pending}) {
        for (auto it = counts->lower_bound(HourKey{counter, first}); it != counts->end() && it->first.first == counter;
             ++it) {
            // With `first` at 7200 and 24 hours each, the span is 86400, so an entry at 97200 is
            // 90000 past the start and falls in slot 1. Hours ascend within a counter, so the
            // first slot past the end finishes this map.
            const std::int64_t slot = (it->first.second - first) / span;
            if (slot >= static_cast<std::int64_t>(sums.size())) break;
            sums[static_cast<std::size_t>(slot)] = SaturatingAdd64(sums[static_cast<std::size_t>(slot)], it->second);
        }
    }
    return sums;
}

void CounterHistory::Load(sqlite3* db) {
    totals.saved.clear();
    hours.saved.clear();
    LoadTotals(db);
    LoadHours(db);
    for (const auto& [key, amount] : hours.saved)
        if (key.second > latestHour) latestHour = key.second;
    const std::int64_t keepFrom = latestHour - (kKeptHours - 1) * kHourSeconds;
    // A cutoff left from before would make Drop return early and keep the old hours just read back
    // from the file.
    droppedBefore = 0;
    if (!hours.saved.empty()) Drop(keepFrom);
}

void CounterHistory::LoadTotals(sqlite3* db) {
    sqlite3_stmt* select = Select(db, kSelectTotals);
    int unreadable = 0;
    while (select && sqlite3_step(select) == SQLITE_ROW) {
        if (!Readable(select, 0, 1, 1)) {
            ++unreadable;
            continue;
        }
        totals.saved[ReadText(select, 0)] = sqlite3_column_int64(select, 1);
    }
    sqlite3_finalize(select);
    WarnUnreadable(unreadable, "history_totals");
}

void CounterHistory::LoadHours(sqlite3* db) {
    sqlite3_stmt* select = Select(db, kSelectHours);
    int unreadable = 0;
    while (select && sqlite3_step(select) == SQLITE_ROW) {
        // The two integer columns lie on either side of the text, so the amount is checked apart
        // from the hour.
        if (!Readable(select, 1, 0, 0) || sqlite3_column_type(select, 2) != SQLITE_INTEGER) {
            ++unreadable;
            continue;
        }
        hours.saved[HourKey{ReadText(select, 1), sqlite3_column_int64(select, 0)}] = sqlite3_column_int64(select, 2);
    }
    sqlite3_finalize(select);
    WarnUnreadable(unreadable, "history_hours");
}

bool CounterHistory::HasPendingChanges() const {
    // A cutoff alone is reason enough to save, as old rows must leave the file even when no count
    // is waiting. Once the tables are unusable the answer is false, and Store stops calling Write.
    return !unusable && (clearPending || !totals.pending.empty() || !hours.pending.empty() || droppedBefore > 0);
}

// The order matters: the clear runs before the new counts go in, or it would wipe them too.
// Returning false makes Store roll back the whole commit, its own values included.
bool CounterHistory::Write(sqlite3* db) {
    // A table it cannot use holds nothing back: the store's values commit without it.
    if (!Prepare(db)) return unusable;
    if (clearPending && (sqlite3_exec(db, "DELETE FROM history_totals; DELETE FROM history_hours", nullptr, nullptr,
                                      nullptr) != SQLITE_OK))
        return false;
    if (droppedBefore > 0) {
        sqlite3_reset(dropHours);
        if (sqlite3_bind_int64(dropHours, 1, droppedBefore) != SQLITE_OK || sqlite3_step(dropHours) != SQLITE_DONE)
            return false;
    }
    return WriteCounts();
}

bool CounterHistory::WriteCounts() {
    for (const auto& [counter, amount] : totals.pending) {
        // A statement that has run must be reset before it takes new values. SQLITE_STATIC makes
        // SQLite read the map's own key, so `pending` must not change before the step.
        sqlite3_reset(addTotal);
        if (sqlite3_bind_text64(addTotal, 1, counter.data(), counter.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK ||
            sqlite3_bind_int64(addTotal, 2, amount) != SQLITE_OK || sqlite3_step(addTotal) != SQLITE_DONE)
            return false;
    }
    for (const auto& [key, amount] : hours.pending) {
        sqlite3_reset(addHour);
        if (sqlite3_bind_int64(addHour, 1, key.second) != SQLITE_OK ||
            sqlite3_bind_text64(addHour, 2, key.first.data(), key.first.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK ||
            sqlite3_bind_int64(addHour, 3, amount) != SQLITE_OK || sqlite3_step(addHour) != SQLITE_DONE)
            return false;
    }
    return true;
}

// The tables are made on the first write, inside that commit: reading an older save adds nothing to it.
bool CounterHistory::Prepare(sqlite3* db) {
    if (unusable) return false;
    // The statements are reused from commit to commit while the connection stays the same.
    if (preparedOn == db) return true;
    Release();
    const bool made = sqlite3_exec(db, kCreateTotals, nullptr, nullptr, nullptr) == SQLITE_OK &&
                      sqlite3_exec(db, kCreateHours, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (made && (addTotal = Select(db, kAddTotal)) && (addHour = Select(db, kAddHour)) &&
        (dropHours = Select(db, kDropHours))) {
        preparedOn = db;
        return true;
    }
    const std::string reason = sqlite3_errmsg(db);
    Release();
    // A busy or full file is tried again with the next commit; a table of another layout never fits.
    if (sqlite3_errcode(db) != SQLITE_ERROR) return false;
    unusable = true;
    Log::Error("CounterHistory: the file's history tables are not of this layout (" + reason +
               "), the history is kept in memory only");
    return false;
}

// Call this only after the commit has succeeded: folding the deltas in earlier would lose them
// from the next try if the commit failed.
void CounterHistory::Committed() {
    for (const auto& [counter, amount] : totals.pending) AddTo(totals.saved, counter, amount);
    for (const auto& [key, amount] : hours.pending) AddTo(hours.saved, key, amount);
    totals.pending.clear();
    hours.pending.clear();
    droppedBefore = 0;
    clearPending = false;
}

// Store calls this before closing its connection, since sqlite3_close refuses while statements are
// open. Forgetting the connection too makes the next Write prepare afresh; a repeated call does
// nothing, as finalizing null is harmless.
void CounterHistory::Release() {
    for (Statement* statement : {&addTotal, &addHour, &dropHours}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    preparedOn = nullptr;
}

void CounterHistory::Clear() {
    totals = {};
    hours = {};
    latestHour = 0;
    droppedBefore = 0;
    // Memory is empty at once, but the file's rows go with the next commit, so the flag has to
    // outlast this call.
    clearPending = true;
}

}  // namespace engine
