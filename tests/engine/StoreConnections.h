// StoreConnections: the SQLite connections opened for writing while a recorder lives, so a test can
// ask the store's own connection how it was set up (its pragmas are its own, another connection to
// the same file would not see them). The test binary stands in for sqlite3_open_v2 and hands each
// call on to SQLite.
#pragma once

#include <sqlite3.h>

#include <string>

namespace engine::test {

class StoreConnections {
public:
    // Records from now on; only one recorder at a time.
    StoreConnections();
    ~StoreConnections();
    StoreConnections(const StoreConnections&) = delete;
    StoreConnections& operator=(const StoreConnections&) = delete;

    // The connection last opened for writing, or null; valid until the one who opened it closes it.
    sqlite3* Last() const;
    // The value `PRAGMA name` answers on `db`, empty when it answers nothing.
    static std::string Pragma(sqlite3* db, const std::string& name);
};

}  // namespace engine::test
