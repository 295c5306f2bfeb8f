// Store: the persistent key-value store. Values live in memory; changes are committed to an
// SQLite file (WAL, synchronous=FULL) on Save(), on a short timer driven by Tick(), and on Close().
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/store/StoreTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The variant index is also the type code written to the file, so the order must not change.
using StoreValue = std::variant<int, float, std::string>;

// "int", "float" or "string".
std::string_view StoreValueTypeName(const StoreValue& value);

// Not thread-safe: it belongs to the frame loop; other threads hand their writes to it.
class Store {
public:
    // Unflushed writes older than this are committed by Tick.
    static constexpr float kAutoSaveSeconds = 2.0f;

    // Kept by a writer that sets one key every frame: where the key's value and pending change sit
    // in memory, so that while neither has moved a write needs no hashing and no search. A commit,
    // a delete or an Open moves them; the next write then finds them again.
    class Slot {
    private:
        friend class Store;
        const Store* owner = nullptr;
        std::uint64_t epoch = 0;
        std::pair<const std::string, StoreValue>* entry = nullptr;
        std::optional<StoreValue>* change = nullptr;
    };

    Store() = default;
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The process-wide store; it stays in memory until someone opens a file with it.
    static Store& Main();

    // Attaches the store to this file (created with its folder when missing) and loads every row.
    // Writes made before are kept and committed to the file. A damaged file is set aside under a
    // new name and a fresh one starts. A file that cannot be written (a read-only folder, a full
    // disk) is read as it can be and waited for: changes stay in memory and the timed saves try it
    // again. True when the file is attached for writing.
    bool Open(const std::filesystem::path& file);
    // Saves and detaches; the values stay readable in memory.
    void Close();
    bool IsOpen() const { return db != nullptr; }
    // The file cannot take the changes now: the last save, or the try to open it for writing, failed.
    bool SavesFailing() const { return failing; }

    // A value of another type, or a float that is not finite (no arithmetic can use it), reads as
    // `def`; the first such read of a key logs it.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, std::string def = "") const;
    std::optional<StoreValue> Get(const std::string& key) const;
    bool Has(const std::string& key) const;
    std::map<std::string, StoreValue> Dump() const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    // The same writes through the key's slot.
    void SetInt(const std::string& key, int value, Slot& slot);
    void SetFloat(const std::string& key, float value, Slot& slot);
    void SetString(const std::string& key, std::string value, Slot& slot);
    void Delete(const std::string& key);
    void DeleteAll();

    // The table is kept in this store's file from now on: it reads the file's rows (at once when a
    // file is attached) and its changes go into the store's commits. Leave it before it is destroyed.
    void Join(StoreTable& table);
    // Its unsaved changes go in one last save first.
    void Leave(StoreTable& table);

    // Commits every pending change, the joined tables' too, in one transaction; durable when it
    // returns true. On failure the changes stay pending for the next attempt. Without a file there
    // is nothing to do.
    bool Save();
    bool HasPendingChanges() const;
    // Keys written or deleted since the last commit (each counted once).
    std::size_t PendingChangeCount() const { return pending.size(); }
    // Called every frame with unscaled time; commits once the oldest unflushed write is old enough.
    void Tick(float unscaledSeconds);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    using ValueMap = std::unordered_map<std::string, StoreValue>;
    using PendingMap = std::unordered_map<std::string, std::optional<StoreValue>>;
    enum class Outcome { Ok, Damaged, Failed };
    enum class Access { ReadWrite, ReadOnly };
    struct Attempt {
        Outcome outcome = Outcome::Ok;
        std::string reason;
    };

    template <class T>
    T Typed(const std::string& key, T def) const;
    template <class T>
    void ReportUnusable(const std::string& key, const std::string& held, const T& def) const;

    void Set(const std::string& key, StoreValue value);
    void Set(const std::string& key, StoreValue value, Slot& slot);
    // Called whenever entries may leave `values` or `pending`: every slot must look again.
    void MoveSlots() { ++slotEpoch; }
    void NotePending(const std::string& key, std::optional<StoreValue> change);
    void ClearPending();
    void ApplyPending();

    Attempt Attach(const std::filesystem::path& file, ValueMap& rows);
    void WaitForWrites(const std::string& reason);
    Attempt ReadOnly(const std::filesystem::path& file, ValueMap& rows);
    Attempt AttachReadOnly(const std::string& name, int flags, ValueMap& rows);
    bool Reattach();
    void NoteFailure(const std::string& what);
    void NoteSaved();
    Attempt Verify(Access access);
    Attempt Configure();
    // Syncs the file once an attach, before its first commit that changes rows; false when the sync failed.
    bool SyncFile();
    Attempt LoadRows(ValueMap& rows);
    Attempt Fail(int code) const;
    ValueMap Salvage(ValueMap partial);
    void Recover(const ValueMap& salvaged);
    void Detach();
    bool SetAside(const std::filesystem::path& file, const std::string& reason);

    // False on a failed write, or with syncError set when the file could not be synced first.
    bool Commit(std::string& syncError);
    bool WriteRow(const std::string& key, const StoreValue& value);
    bool DeleteRow(const std::string& key);
    int Exec(const char* sql);
    int PrepareStatement(const char* sql, Statement& statement);
    Attempt PrepareWrites();
    int QueryText(const char* sql, std::string& answer);

    ValueMap values;
    // Keys whose unusable value has been logged, so that a key read every frame logs once.
    mutable std::unordered_set<std::string> reportedKeys;
    // Changes not yet in the file: a value to write, or nullopt for a delete.
    PendingMap pending;
    // Entries of committed changes, kept for the next ones: a running game writes the same keys
    // again after every commit, and would otherwise allocate each entry and key anew.
    std::vector<PendingMap::node_type> spareEntries;
    bool deleteAllPending = false;
    std::uint64_t slotEpoch = 1;
    float pendingSeconds = 0.0f;

    sqlite3* db = nullptr;
    std::filesystem::path path;  // the file, also while it cannot be written and the store waits for it
    bool fileRead = false;       // the values hold the file's rows (or there was no file)
    bool fileSynced = false;     // synced since it was attached
    bool failing = false;
    int failedAttempts = 0;
    float sinceAttach = 0.0f;    // seconds since a store waiting for its file last tried it
    std::vector<StoreTable*> tables;
    Statement upsert{nullptr, nullptr};
    Statement erase{nullptr, nullptr};
};

}  // namespace engine
