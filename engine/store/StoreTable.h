// StoreTable: data of its own that a Store keeps in its file beside the key-value rows. The store
// hands it every connection through which it reads the file and writes it inside the store's own
// transactions, so one commit carries both: a stop at any moment finds the table and the values
// from the same save, never one without the other. Join it with Store::Join.
#pragma once

struct sqlite3;

namespace engine {

class StoreTable {
public:
    virtual ~StoreTable() = default;

    // The store has read its file through `db` (perhaps read-only): the table's rows there become
    // the table's, with what it has not saved yet on top. An older file may not hold the table.
    // Called again whenever the store reads a file, so it must not add the file's rows twice.
    virtual void Load(sqlite3* db) = 0;
    virtual bool HasPendingChanges() const = 0;
    // Inside the store's open transaction: writes every pending change. False rolls the whole
    // commit back (a full disk, an I/O error), and the store tries it all again later; a table it
    // cannot use at all writes nothing and says so itself rather than holding back every save.
    virtual bool Write(sqlite3* db) = 0;
    // The transaction that held what Write wrote is in the file.
    virtual void Committed() = 0;
    // The connection closes: whatever was prepared on it goes first.
    virtual void Release() = 0;
    // The store forgets every value: the table's rows go too, in the file at the next commit.
    virtual void Clear() = 0;
};

}  // namespace engine
