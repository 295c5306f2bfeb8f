// Store: the in-memory key-value map, its pending changes and their SQLite file.
#include "engine/store/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/io/DamagedFile.h"
#include "engine/io/DataFolder.h"

namespace engine {

namespace {

constexpr std::size_t kInt = 0;
constexpr std::size_t kFloat = 1;
constexpr std::size_t kString = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kInt, StoreValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kFloat, StoreValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kString, StoreValue>, std::string>);

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)";
// A row only for a file of no pages, in the file or its log.
constexpr const char* kEmptyFile = "SELECT 'empty' FROM pragma_page_count() WHERE page_count = 0";
constexpr const char* kSelect = "SELECT key, type, value FROM kv";
constexpr const char* kUpsert =
    "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";
// Triggers and indexes of a file's own run their code on every write; one that loops would hang
// the first save. The store makes neither (its key index is SQLite's automatic one, without SQL).
constexpr const char* kStoreTableName = "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'kv'";
constexpr const char* kForeignCode =
    "SELECT type || ' ' || name FROM sqlite_schema WHERE type = 'trigger' OR (type = 'index' AND sql IS NOT NULL) LIMIT 1";

std::string Tag(const std::filesystem::path& file) { return "Store: [" + file.filename().string() + "] "; }

template <class T>
constexpr std::size_t kIndexOf = std::is_same_v<T, int> ? kInt : std::is_same_v<T, float> ? kFloat : kString;
constexpr const char* kTypeWithArticle[] = {"an int", "a float", "a string"};

std::string Shown(int value) { return std::to_string(value); }
std::string Shown(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}
std::string Shown(const std::string& value) {
    std::string shown(1, '"');
    shown += Log::Excerpt(value);
    shown += '"';
    return shown;
}

std::optional<std::string> ReadText(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    const int size = sqlite3_column_bytes(row, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::optional<std::int64_t> ReadInteger(sqlite3_stmt* row, int column, std::int64_t min, std::int64_t max) {
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t n = sqlite3_column_int64(row, column);
    if (n < min || n > max) return std::nullopt;
    return n;
}

// Floats are kept as their 32-bit pattern: a REAL column would widen them and turn NaN into NULL.
std::optional<StoreValue> ReadValue(sqlite3_stmt* row) {
    const auto type = ReadInteger(row, 1, kInt, kString);
    if (!type) return std::nullopt;
    if (*type == kString) return ReadText(row, 2);
    if (*type == kInt) {
        const auto n = ReadInteger(row, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (n) return StoreValue(std::in_place_index<kInt>, static_cast<int>(*n));
        return std::nullopt;
    }
    const auto bits = ReadInteger(row, 2, 0, std::numeric_limits<std::uint32_t>::max());
    if (bits) return StoreValue(std::in_place_index<kFloat>, std::bit_cast<float>(static_cast<std::uint32_t>(*bits)));
    return std::nullopt;
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const StoreValue& value) {
    if (const int* n = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *n);
    if (const float* f = std::get_if<float>(&value))
        return sqlite3_bind_int64(statement, index, std::bit_cast<std::uint32_t>(*f));
    return BindText(statement, index, std::get<std::string>(value));
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

bool HasLoggedCommits(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file.string() + "-wal", ec);
    return !ec && size > 0;
}

// The file as an SQLite URI that says it never changes, its path's special characters escaped.
std::string ImmutableUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
            continue;
        }
        uri += '%';
        uri += kHex[c >> 4];
        uri += kHex[c & 0xf];
    }
    return uri + "?immutable=1";
}

}  // namespace

std::string_view StoreValueTypeName(const StoreValue& value) {
    switch (value.index()) {
        case kInt: return "int";
        case kFloat: return "float";
        default: return "string";
    }
}

Store::~Store() { Close(); }

Store& Store::Main() {
    // The log is touched first so that it outlives this store, whose closing save may log.
    [[maybe_unused]] static const bool logFirst = (Log::Recent(), true);
    static Store store;
    return store;
}

bool Store::Open(const std::filesystem::path& file) {
    Close();
    MoveSlots();
    // SQLite reads an empty name as a private temporary file, which would silently lose everything.
    if (!file.has_filename()) {
        Log::Error("Store: [" + file.string() + "] is not a file name, keeping values in memory only");
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error(Tag(file) + "cannot create its folder (" + ec.message() + "), keeping values in memory only");
        return false;
    }
    if (std::filesystem::is_directory(file, ec)) {
        Log::Error(Tag(file) + "is a folder, keeping values in memory only");
        return false;
    }
    ValueMap rows;
    ValueMap salvaged;
    Attempt attempt = Attach(file, rows);
    if (attempt.outcome == Outcome::Damaged) {
        salvaged = Salvage(std::move(rows));
        Detach();
        if (!SetAside(file, attempt.reason)) {
            path.clear();
            return false;
        }
        rows.clear();
        attempt = Attach(file, rows);
    }
    if (attempt.outcome != Outcome::Ok) {
        Detach();
        WaitForWrites(attempt.reason);
        return false;
    }
    values = std::move(rows);
    fileRead = true;
    Recover(salvaged);
    ApplyPending();
    if (!salvaged.empty()) Save();
    return true;
}

void Store::Close() {
    if (path.empty()) return;
    sinceAttach = kAutoSaveSeconds;  // one last try for a store waiting for its file
    Save();
    Detach();
    path.clear();
    failing = false;
    failedAttempts = 0;
}

// The saved game is played from the file as it can be read; every change waits in memory, and the
// timed saves try the file again until it takes them (space freed, permissions back).
void Store::WaitForWrites(const std::string& reason) {
    ValueMap rows;
    const Attempt read = ReadOnly(path, rows);
    const bool noFile = !Exists(path);
    fileRead = read.outcome == Outcome::Ok || noFile;
    if (read.outcome == Outcome::Ok) values = std::move(rows);
    ApplyPending();
    failing = true;
    failedAttempts = 1;
    sinceAttach = 0.0f;
    std::string what = Tag(path) + "cannot be written (" + reason + ")";
    if (read.outcome == Outcome::Ok) what += ": playing what it holds,";
    else if (!noFile) what += " nor read (" + read.reason + "): it is left as it is,";
    Log::Error(what + " changes are kept in memory and saved once it can be written");
}

// SQLite reads a file in WAL mode only beside a shared-memory index it may have to make; without
// room or leave for that, it can read the file as unchanging, which skips the write-ahead log, so
// only while the log holds nothing.
Store::Attempt Store::ReadOnly(const std::filesystem::path& file, ValueMap& rows) {
    if (!Exists(file)) return {Outcome::Failed, "no file"};
    Attempt attempt = AttachReadOnly(file.string(), SQLITE_OPEN_READONLY, rows);
    if (attempt.outcome == Outcome::Ok || HasLoggedCommits(file)) return attempt;
    rows.clear();
    return AttachReadOnly(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rows);
}

Store::Attempt Store::AttachReadOnly(const std::string& name, int flags, ValueMap& rows) {
    const int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    Attempt attempt = code == SQLITE_OK ? Verify(Access::ReadOnly) : Fail(code);
    if (attempt.outcome == Outcome::Ok) attempt = LoadRows(rows);
    Detach();
    return attempt;
}

// At most once an interval: each try opens the file and checks it whole.
bool Store::Reattach() {
    if (sinceAttach < kAutoSaveSeconds) return false;
    sinceAttach = 0.0f;
    ValueMap rows;
    const Attempt attempt = Attach(path, rows);
    // Rows this run could not read are a saved game it never played: not written over.
    if (attempt.outcome == Outcome::Ok && (fileRead || rows.empty())) {
        fileRead = true;
        return true;
    }
    Detach();
    ++failedAttempts;
    return false;
}

void Store::NoteFailure(const std::string& what) {
    ++failedAttempts;
    if (failing) return;
    failing = true;
    Log::Error(Tag(path) + what + ", changes kept and saved once the file can be written");
}

void Store::NoteSaved() {
    if (!failing) return;
    Log::Info(Tag(path) + "saved again after " + std::to_string(failedAttempts) + " failed attempts");
    failing = false;
    failedAttempts = 0;
}

int Store::GetInt(const std::string& key, int def) const { return Typed<int>(key, def); }

float Store::GetFloat(const std::string& key, float def) const { return Typed<float>(key, def); }

std::string Store::GetString(const std::string& key, std::string def) const { return Typed<std::string>(key, std::move(def)); }

template <class T>
T Store::Typed(const std::string& key, T def) const {
    const auto it = values.find(key);
    if (it == values.end()) return def;
    const T* value = std::get_if<T>(&it->second);
    if (!value) {
        ReportUnusable(key, std::string(kTypeWithArticle[it->second.index()]) + ", not " +
                                kTypeWithArticle[kIndexOf<T>], def);
        return def;
    }
    if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(*value)) {
            ReportUnusable(key, Shown(*value) + ", not a number to count with", def);
            return def;
        }
    }
    return *value;
}

template <class T>
void Store::ReportUnusable(const std::string& key, const std::string& held, const T& def) const {
    if (!reportedKeys.insert(key).second) return;
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string here.
    std::string line = "Store: [";
    line += Log::Excerpt(key);
    line += "] holds " + held + ": read as " + Shown(def);
    Log::Warning(line);
}

std::optional<StoreValue> Store::Get(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

bool Store::Has(const std::string& key) const { return values.contains(key); }

std::map<std::string, StoreValue> Store::Dump() const { return {values.begin(), values.end()}; }

void Store::SetInt(const std::string& key, int value) { Set(key, value); }
void Store::SetFloat(const std::string& key, float value) { Set(key, value); }
void Store::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void Store::SetInt(const std::string& key, int value, Slot& slot) { Set(key, value, slot); }
void Store::SetFloat(const std::string& key, float value, Slot& slot) { Set(key, value, slot); }
void Store::SetString(const std::string& key, std::string value, Slot& slot) { Set(key, std::move(value), slot); }

void Store::Set(const std::string& key, StoreValue value) {
    NotePending(key, value);
    values.insert_or_assign(key, std::move(value));
}

void Store::Set(const std::string& key, StoreValue value, Slot& slot) {
    if (slot.owner == this && slot.epoch == slotEpoch && slot.entry->first == key) {
        *slot.change = value;
        slot.entry->second = std::move(value);
        return;
    }
    Set(key, std::move(value));
    slot.owner = this;
    slot.epoch = slotEpoch;
    slot.entry = &*values.find(key);
    slot.change = &pending.find(key)->second;
}

// A delete is recorded even for a key not in memory: before Open the file's rows are not loaded yet.
void Store::Delete(const std::string& key) {
    MoveSlots();
    values.erase(key);
    NotePending(key, std::nullopt);
}

void Store::DeleteAll() {
    MoveSlots();
    values.clear();
    ClearPending();
    deleteAllPending = true;
    for (StoreTable* table : tables) table->Clear();
}

void Store::Join(StoreTable& table) {
    if (std::find(tables.begin(), tables.end(), &table) != tables.end()) return;
    tables.push_back(&table);
    if (db != nullptr) {
        table.Load(db);
        return;
    }
    // A store waiting for its file still plays what the file holds.
    ValueMap ignored;
    if (!path.empty()) ReadOnly(path, ignored);
}

void Store::Leave(StoreTable& table) {
    const auto it = std::find(tables.begin(), tables.end(), &table);
    if (it == tables.end()) return;
    if (table.HasPendingChanges()) Save();
    table.Release();
    tables.erase(it);
}

bool Store::HasPendingChanges() const {
    if (deleteAllPending || !pending.empty()) return true;
    return std::any_of(tables.begin(), tables.end(), [](const StoreTable* table) { return table->HasPendingChanges(); });
}

void Store::NotePending(const std::string& key, std::optional<StoreValue> change) {
    if (auto it = pending.find(key); it != pending.end()) {
        it->second = std::move(change);
        return;
    }
    if (spareEntries.empty()) {
        pending.emplace(key, std::move(change));
        return;
    }
    PendingMap::node_type entry = std::move(spareEntries.back());
    spareEntries.pop_back();
    entry.key() = key;
    entry.mapped() = std::move(change);
    pending.insert(std::move(entry));
}

void Store::ClearPending() {
    MoveSlots();
    while (!pending.empty()) spareEntries.push_back(pending.extract(pending.begin()));
}

void Store::ApplyPending() {
    if (deleteAllPending) values.clear();
    for (const auto& [key, change] : pending) {
        if (change)
            values.insert_or_assign(key, *change);
        else
            values.erase(key);
    }
}

bool Store::Save() {
    if (path.empty() || !HasPendingChanges()) return true;
    // A failed save waits a whole interval before Tick retries it.
    pendingSeconds = 0.0f;
    if (db == nullptr && !Reattach()) return false;
    std::string syncError;
    if (!Commit(syncError)) {
        const std::string reason = syncError.empty() ? std::string(sqlite3_errmsg(db)) : syncError;
        if (!sqlite3_get_autocommit(db)) Exec("ROLLBACK");
        NoteFailure("save failed (" + reason + ")");
        return false;
    }
    ClearPending();
    deleteAllPending = false;
    for (StoreTable* table : tables) table->Committed();
    NoteSaved();
    DataFolder::written.Invoke();
    return true;
}

void Store::Tick(float unscaledSeconds) {
    if (path.empty() || !HasPendingChanges()) return;
    if (!(unscaledSeconds > 0.0f)) return;
    pendingSeconds += unscaledSeconds;
    if (db == nullptr) sinceAttach += unscaledSeconds;
    if (pendingSeconds < kAutoSaveSeconds) return;
    Save();
}

bool Store::Commit(std::string& syncError) {
    if (Exec("BEGIN IMMEDIATE") != SQLITE_OK) return false;
    const int changesBefore = sqlite3_total_changes(db);
    if (deleteAllPending && Exec("DELETE FROM kv") != SQLITE_OK) return false;
    for (const auto& [key, change] : pending) {
        const bool written = change ? WriteRow(key, *change) : DeleteRow(key);
        if (!written) return false;
    }
    for (StoreTable* table : tables)
        if (table->HasPendingChanges() && !table->Write(db)) return false;
    // Only a commit that changes rows goes to the log.
    if (sqlite3_total_changes(db) != changesBefore && !SyncFile()) {
        syncError = std::string("the file cannot be synced (") + std::strerror(errno) + ")";
        return false;
    }
    return Exec("COMMIT") == SQLITE_OK;
}

bool Store::WriteRow(const std::string& key, const StoreValue& value) {
    sqlite3_stmt* statement = upsert.get();
    sqlite3_reset(statement);
    if (BindText(statement, 1, key) != SQLITE_OK) return false;
    if (sqlite3_bind_int(statement, 2, static_cast<int>(value.index())) != SQLITE_OK) return false;
    if (BindValue(statement, 3, value) != SQLITE_OK) return false;
    return sqlite3_step(statement) == SQLITE_DONE;
}

bool Store::DeleteRow(const std::string& key) {
    sqlite3_stmt* statement = erase.get();
    sqlite3_reset(statement);
    if (BindText(statement, 1, key) != SQLITE_OK) return false;
    return sqlite3_step(statement) == SQLITE_DONE;
}

Store::Attempt Store::Attach(const std::filesystem::path& file, ValueMap& rows) {
    path = file;
    fileSynced = false;
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return Fail(code);
    if (sqlite3_db_readonly(db, "main") == 1) return {Outcome::Failed, "the file is read-only"};
    Attempt attempt = Verify(Access::ReadWrite);
    if (attempt.outcome == Outcome::Ok) attempt = Configure();
    if (attempt.outcome == Outcome::Ok) attempt = LoadRows(rows);
    return attempt;
}

// Everything that can find a file damaged runs before the first write to it (the journal switch
// rewrites the header), so a damaged file is set aside exactly as it was found.
Store::Attempt Store::Verify(Access access) {
    // The full check: an index that has lost rows passes a quick check, and then every write of a
    // key it misses adds a second row for that key instead of replacing the first.
    std::string check;
    if (const int code = QueryText("PRAGMA integrity_check", check); code != SQLITE_OK) return Fail(code);
    if (check != "ok") return {Outcome::Damaged, "damaged (" + check + ")"};
    // Known only once the header is read: a format version above ours makes the file read-only, and
    // every save would fail.
    if (access == Access::ReadWrite && sqlite3_db_readonly(db, "main") == 1)
        return {Outcome::Damaged, "of a newer file format, readable only"};
    std::string foreign;
    if (const int code = QueryText(kForeignCode, foreign); code != SQLITE_OK) return Fail(code);
    if (!foreign.empty()) return {Outcome::Damaged, "unexpected table layout (" + foreign + " is not the store's)"};
    // A table of another layout shows when the statements are prepared on it.
    std::string table;
    if (const int code = QueryText(kStoreTableName, table); code != SQLITE_OK) return Fail(code);
    return table.empty() ? Attempt{} : PrepareWrites();
}

// An empty file holds nothing to lose: it gets its table and the journal switch unsynced and with
// no journal file, so a first start waits for no disk (the first commit syncs the file first). Any
// other file gets its table after the switch: one WAL commit instead of two rollback-journal
// transactions with their fsyncs.
Store::Attempt Store::Configure() {
    std::string pages;
    if (const int code = QueryText(kEmptyFile, pages); code != SQLITE_OK) return Fail(code);
    const bool empty = !pages.empty();
    if (empty) {
        for (const char* sql : {"PRAGMA synchronous=OFF", "PRAGMA journal_mode=MEMORY", kCreateTable})
            if (const int code = Exec(sql); code != SQLITE_OK) return Fail(code);
    }
    std::string mode;
    if (const int code = QueryText("PRAGMA journal_mode=WAL", mode); code != SQLITE_OK) return Fail(code);
    if (mode != "wal") Log::Warning(Tag(path) + "journal mode is " + mode + " instead of wal");
    // Where WAL cannot be had, commits need the journal on disk that a crash is recovered from.
    if (empty && mode != "wal") {
        if (const int code = QueryText("PRAGMA journal_mode=DELETE", mode); code != SQLITE_OK) return Fail(code);
    }
    if (const int code = Exec("PRAGMA synchronous=FULL"); code != SQLITE_OK) return Fail(code);
    if (upsert) return {};
    if (!empty) {
        if (const int code = Exec(kCreateTable); code != SQLITE_OK) return Fail(code);
    }
    return PrepareWrites();
}

// A commit in the log would otherwise rest on pages of the file that may not have reached the disk:
// those a new file was made with, here or by a run that never saved. A file already on the disk
// syncs at once.
bool Store::SyncFile() {
    if (fileSynced) return true;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    fileSynced = ::fdatasync(fd) == 0;
    ::close(fd);
    return fileSynced;
}

Store::Attempt Store::PrepareWrites() {
    int code = PrepareStatement(kUpsert, upsert);
    if (code == SQLITE_OK) code = PrepareStatement(kDelete, erase);
    return code == SQLITE_OK ? Attempt{} : Fail(code);
}

Store::Attempt Store::LoadRows(ValueMap& rows) {
    Statement select{nullptr, nullptr};
    int code = PrepareStatement(kSelect, select);
    if (code != SQLITE_OK) return Fail(code);
    int unreadable = 0;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto key = ReadText(select.get(), 0);
        auto value = ReadValue(select.get());
        if (!key || !value) {
            ++unreadable;
            continue;
        }
        rows.insert_or_assign(std::move(*key), std::move(*value));
    }
    if (code != SQLITE_DONE) return Fail(code);
    if (unreadable > 0) Log::Warning(Tag(path) + std::to_string(unreadable) + " unreadable rows ignored");
    for (StoreTable* table : tables) table->Load(db);
    return {};
}

// The rows a damaged file still gives up: those read before the damage showed, else whatever a
// fresh read reaches before it stops at the damage. A file cut short claims more pages than it
// has, which SQLite refuses to read at all unless the schema is taken as writable; nothing is
// written to this file again.
Store::ValueMap Store::Salvage(ValueMap partial) {
    if (!partial.empty() || db == nullptr) return partial;
    Exec("PRAGMA writable_schema=ON");
    ValueMap rows;
    LoadRows(rows);
    return rows;
}

// Writes made before Open win over what the damaged file held; a pending clear-all drops it.
void Store::Recover(const ValueMap& salvaged) {
    if (salvaged.empty() || deleteAllPending) return;
    for (const auto& [key, value] : salvaged)
        if (!pending.contains(key)) pending.emplace(key, value);
    Log::Warning(Tag(path) + std::to_string(salvaged.size()) + " rows recovered from the damaged file");
}

// Only a file SQLite cannot read as ours counts as damaged; anything else (permissions, a full
// disk, a lock) leaves the file where it is. Reading a store takes a few kilobytes, so running out
// of memory on it means the file claims sizes no store has.
Store::Attempt Store::Fail(int code) const {
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    switch (code & 0xff) {
        case SQLITE_NOTADB: return {Outcome::Damaged, "not a database"};
        case SQLITE_CORRUPT: return {Outcome::Damaged, "damaged (" + message + ")"};
        case SQLITE_NOMEM: return {Outcome::Damaged, "damaged (" + message + " while reading it)"};
        case SQLITE_ERROR: return {Outcome::Damaged, "unexpected table layout (" + message + ")"};
        default: return {Outcome::Failed, message};
    }
}

void Store::Detach() {
    for (StoreTable* table : tables) table->Release();
    upsert.reset();
    erase.reset();
    if (sqlite3_close(db) != SQLITE_OK) Log::Error(Tag(path) + "close failed (" + sqlite3_errmsg(db) + ")");
    db = nullptr;
}

// The log and index files belong to the damaged file: left behind they would be replayed into the
// fresh one.
bool Store::SetAside(const std::filesystem::path& file, const std::string& reason) {
    std::string error;
    const std::optional<std::filesystem::path> moved = DamagedFile::SetAside(file, &error);
    if (!moved) {
        Log::Error(Tag(file) + reason + ", cannot set it aside (" + error + ")");
        return false;
    }
    const std::filesystem::path& aside = *moved;
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path companion = file.string() + suffix;
        if (Exists(companion)) std::filesystem::rename(companion, aside.string() + suffix, ec);
    }
    Log::Warning(Tag(file) + reason + ", set aside as " + aside.filename().string());
    return true;
}

int Store::Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int Store::PrepareStatement(const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    statement = Statement(raw, sqlite3_finalize);
    return code;
}

int Store::QueryText(const char* sql, std::string& answer) {
    Statement statement{nullptr, nullptr};
    int code = PrepareStatement(sql, statement);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        answer = ReadText(statement.get(), 0).value_or("");
        return SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace engine
