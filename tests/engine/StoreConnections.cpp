// StoreConnections: SQLite's own sqlite3_open_v2 found with dlsym(RTLD_NEXT) and called as asked;
// a connection opened for writing while recording is remembered.
#include "StoreConnections.h"

#include <dlfcn.h>

#include <atomic>

namespace engine::test {

namespace {
std::atomic<bool> recording{false};
std::atomic<sqlite3*> last{nullptr};
}  // namespace

StoreConnections::StoreConnections() {
    // Cleared before recording starts, so an open that comes right after the switch is not wiped
    // out.
    last = nullptr;
    recording = true;
}

StoreConnections::~StoreConnections() {
    recording = false;
    last = nullptr;
}

sqlite3* StoreConnections::Last() const { return last; }

std::string StoreConnections::Pragma(sqlite3* db, const std::string& name) {
    std::string answer;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, ("PRAGMA " + name).c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) answer = reinterpret_cast<const char*>(text);
    // The column's text belongs to the statement, so it was copied into the answer before this.
    // Finalizing a null statement, after a failed prepare, does nothing.
    sqlite3_finalize(statement);
    return answer;
}

void Remember(sqlite3* db, int flags) {
    // A read-only open leaves the remembered connection as it was.
    if (recording && (flags & SQLITE_OPEN_READWRITE)) last = db;
}

}  // namespace engine::test

extern "C" int sqlite3_open_v2(const char* filename, sqlite3** db, int flags, const char* vfs) {
    using Fn = int (*)(const char*, sqlite3**, int, const char*);
    // Looked up once, on the first call. RTLD_NEXT searches past this binary; a plain lookup could
    // find this very function, which would then call itself without end.
    static const Fn next = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "sqlite3_open_v2"));
    const int result = next(filename, db, flags, vfs);
    // SQLite can hand out a handle even when the open fails, so the result is checked before the
    // handle is remembered.
    if (result == SQLITE_OK) engine::test::Remember(*db, flags);
    return result;
}
