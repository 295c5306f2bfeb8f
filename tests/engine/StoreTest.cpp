// Tests of engine::Store: durability, recovery from damaged files, types, keys and the save timer.
#include "engine/store/Store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <type_traits>
#include <variant>
#include <vector>

#include "StoreConnections.h"
#include "SyncCalls.h"
#include "engine/RefusedWrites.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, StoreValue>;

// A fresh folder per test, removed with everything in it afterwards.
struct TempDir {
    fs::path path;
    TempDir() {
        // The process id keeps test binaries running side by side apart, and the counter does the
        // same for several folders made by one process.
        static std::atomic<int> counter{0};
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');  // parameterised names carry a slash
        path = fs::temp_directory_path() /
               ("skyroutes-store-" + test + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // Process ids come round again, so a folder left by a run that crashed may already have
        // this name.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        // The form with an error code does not throw on a failed removal; an exception leaving a
        // destructor would end the whole test run.
        fs::remove_all(path, ec);
    }
};

// Keeps the lines that tests provoke on purpose off the console, and starts the record afresh.
struct QuietLog {
    QuietLog() {
        Log::SetEchoToStderr(false);
        Log::ClearRecent();
    }
    // Switches the echo on without recalling how it was before, so one QuietLog inside another
    // would end the outer one's quiet early.
    ~QuietLog() { Log::SetEchoToStderr(true); }
};

void WriteFile(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and a Store can open it next. Whatever the file held before is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What another process would find in the file now.
Values OnDisk(const fs::path& file) {
    // Opens a second store on the file, so it sees what has been committed and nothing still
    // pending in the store under test, which may stay open meanwhile.
    Store reader;
    EXPECT_TRUE(reader.Open(file));
    return reader.Dump();
}

// The names come in no fixed order, since a directory iterator promises none. Callers count them
// or compare their contents as a set.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-")) found.push_back(entry.path());
    return found;
}

bool SameBits(const StoreValue& a, const StoreValue& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    // Comparing floats with == would call a NaN different from itself, and -0.0 the same as 0.0.
    // Their bits tell both cases rightly.
    if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    return a == b;
}

TEST(Store, SavedValuesSurviveAKillRightAfterSave) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    // The store lives and dies in a child process, so that the kill can be real while the parent
    // stays to look at the file.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Store store;
        // _exit leaves without running the test framework's or the parent's exit work in the
        // child. Each code names the step that failed, and the parent prints the status.
        if (!store.Open(file)) _exit(1);
        store.SetInt("coins", 1234);
        store.SetFloat("speed", 0.1f);
        store.SetString("airline", "Skyroutes");
        if (!store.Save()) _exit(2);
        // Written after the save and so not promised to survive: the parent expects exactly the
        // three values saved before it.
        store.SetInt("unsaved", 1);
        // SIGKILL cannot be caught, so no destructor runs and the store gets no chance to save or
        // close.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checks that the child died by the signal. Had it left early with a code, the file would
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with status " << status;
    // The commit is still only in the write-ahead log: no close ever checkpointed it.
    EXPECT_TRUE(fs::exists(file.string() + "-wal"));

    EXPECT_EQ(OnDisk(file), (Values{{"airline", "Skyroutes"}, {"coins", 1234}, {"speed", 0.1f}}));
}

// The store's own connection answers WAL and FULL, and a commit syncs the write-ahead log before
// Save returns: a lower durability (NORMAL syncs only at checkpoints) would lose saved values to a
// power cut.
TEST(Store, ItsConnectionCommitsInWalModeWithFullSyncsAndSaveSyncsTheLog) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    Store store;
    sqlite3* db = nullptr;
    {
        // The recorder has to be there before Open to see the connection made. Its end does not
        // close the connection, which belongs to the store.
        const test::StoreConnections opened;
        ASSERT_TRUE(store.Open(file));
        db = opened.Last();
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(test::StoreConnections::Pragma(db, "journal_mode"), "wal");
        EXPECT_EQ(test::StoreConnections::Pragma(db, "synchronous"), "2");  // FULL
    }
    std::vector<test::SyncCall> calls;
    {
        // Watching starts after Open, so a sync made while opening cannot pass for the one Save
        // owes.
        const test::SyncCalls watched;
        store.SetInt("money", 700);
        ASSERT_TRUE(store.Save());
        calls = watched.Taken();
    }
    // The recorded paths are compared whole, so symbolic links in the temporary folder's path are
    // resolved first. A sync that failed does not count.
    const fs::path log = fs::weakly_canonical(file).string() + "-wal";
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const test::SyncCall& c) {
        return (c.call == "fsync" || c.call == "fdatasync") && c.ok && fs::path(c.path) == log;
    })) << "no sync of " << log << " during Save";
}

// Where in the calls a sync of this file was made; -1 when none was.
long SyncOf(const std::vector<test::SyncCall>& calls, const fs::path& file) {
    const auto found = std::find_if(calls.begin(), calls.end(), [&](const test::SyncCall& c) {
        return (c.call == "fsync" || c.call == "fdatasync") && c.ok && fs::path(c.path) == file;
    });
    // The position of the first match, so two results can be compared for order: with the file
    // synced first and the log next they are 0 and 1.
    return found == calls.end() ? -1 : std::distance(calls.begin(), found);
}

// A new file holds nothing to lose until its first save, so making it waits for no disk; the
// first commit goes to the log only once the file it rests on is synced.
TEST(Store, ANewFileIsMadeWithoutSyncsAndSyncedBeforeItsFirstCommit) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    Store store;
    std::vector<test::SyncCall> opening;
    {
        const test::SyncCalls watched;
        ASSERT_TRUE(store.Open(file));
        opening = watched.Taken();
    }
    // The message after << is built only when the check fails, which means the list has a first
    // entry to name.
    EXPECT_TRUE(opening.empty()) << opening.size() << " syncs while making the file, the first of " << opening[0].path;
    std::vector<test::SyncCall> saving;
    {
        const test::SyncCalls watched;
        store.SetInt("money", 700);
        ASSERT_TRUE(store.Save());
        saving = watched.Taken();
    }
    // Taken once the file exists, so that the whole path can be resolved.
    const fs::path canonical = fs::weakly_canonical(file);
    const long fileSync = SyncOf(saving, canonical);
    const long logSync = SyncOf(saving, canonical.string() + "-wal");
    ASSERT_GE(fileSync, 0) << "the new file was not synced before its first commit";
    ASSERT_GE(logSync, 0);
    // In the other order a power cut between the two syncs could leave a commit in the log beside
    // a database file that never reached the disk.
    EXPECT_LT(fileSync, logSync);
    store.Close();
    EXPECT_EQ(OnDisk(file), (Values{{"money", 700}}));
}

// A run that never saved leaves its new file unsynced; the next run's first commit syncs it first.
TEST(Store, AFileMadeByARunThatNeverSavedIsSyncedBeforeTheNextRunsFirstCommit) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    std::vector<test::SyncCall> unsaved;
    {
        const test::SyncCalls watched;
        Store store;
        ASSERT_TRUE(store.Open(file));
        // Closed while still being watched, so a sync made by closing would be counted too.
        store.Close();
        unsaved = watched.Taken();
    }
    EXPECT_TRUE(unsaved.empty()) << unsaved.size() << " syncs in a run that saved nothing";
    Store reopened;
    ASSERT_TRUE(reopened.Open(file));
    reopened.SetString("airline", "Skyroutes");
    std::vector<test::SyncCall> saving;
    {
        const test::SyncCalls watched;
        ASSERT_TRUE(reopened.Save());
        saving = watched.Taken();
    }
    const fs::path canonical = fs::weakly_canonical(file);
    const long fileSync = SyncOf(saving, canonical);
    ASSERT_GE(fileSync, 0) << "the file was not synced before the first commit";
    // Should the log not be synced at all, SyncOf gives -1, which is below any position, and this
    // check fails as well.
    EXPECT_LT(fileSync, SyncOf(saving, canonical.string() + "-wal"));
}

TEST(Store, UnflushedWriteSurvivesANormalClose) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    {
        Store store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("coins", 99);
        // The block ends with the write still pending, so the store's destructor has to save it.
        ASSERT_TRUE(store.HasPendingChanges());
    }
    EXPECT_EQ(OnDisk(file), (Values{{"coins", 99}}));
}

// One kind of unusable file: how to make it, the start of the reason logged for it, and the rows
// expected to come through.
struct DamagedCase {
    const char* name;
    const char* reason;
    // A function rather than the bytes themselves, because the cases are set up before any test
    // runs and most of these need the test's own folder to build a database in.
    std::string (*bytes)(const fs::path& dir);
    Values kept = {};  // the rows the file still gives up, carried into the fresh store
};

std::string RandomBytes(const fs::path&) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::string bytes(8192, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

std::string TextFile(const fs::path&) { return "coins=1234\nairline=Skyroutes\n"; }

std::string TruncatedStore(const fs::path& dir) {
    const fs::path source = dir / "source.sqlite";
    {
        Store store;
        EXPECT_TRUE(store.Open(source));
        // The letter follows from the number, so a recovered row can be checked by its key alone:
        // city-27 holds 200 times 'b', since 27 % 26 = 1. Some 60,000 bytes of values spread the
        // rows over many pages.
        for (int i = 0; i < 300; ++i) store.SetString("city-" + std::to_string(i), std::string(200, 'a' + i % 26));
    }
    // Read after the block has closed the store, when its rows are in the main file and not in a
    // log beside it.
    const std::string bytes = ReadFile(source);
    // SQLite's pages are powers of two from 512 bytes up, so half the file is a multiple of 256.
    // The extra 123 bytes put the cut inside a page.
    return bytes.substr(0, bytes.size() / 2 + 123);
}

// A file made by running `sql` on a fresh database.
std::string MadeBy(const fs::path& dir, const char* sql) {
    // A name of its own beside prefs.sqlite, so the tests do not take it for the store's file or
    // for one set aside.
    const fs::path source = dir / "source.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(source.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closed before the file is read back, so the bytes are those of a finished database.
    sqlite3_close(db);
    return ReadFile(source);
}

// Has to match the table the store makes for itself, or the cases built on it would be refused for
// their layout instead of for their own damage. The value column has no declared type, so SQLite
// keeps ints, floats and strings as they are given.
constexpr const char* kStoreTable = "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL);";

// The table has the store's name but other columns, so its row cannot be taken for a stored value
// and none is expected to be kept.
std::string ForeignTable(const fs::path& dir) {
    return MadeBy(dir, "CREATE TABLE kv(name TEXT, amount REAL); INSERT INTO kv VALUES('coins', 5.0);");
}

// Our table, with a trigger that undoes every write (a looping one would hang the save instead).
std::string TableWithTrigger(const fs::path& dir) {
    return MadeBy(dir, (std::string(kStoreTable) + "CREATE TRIGGER undo AFTER INSERT ON kv BEGIN DELETE FROM kv; END;").c_str());
}

// Our table, with an index that lets it hold one row of each type.
std::string TableWithIndex(const fs::path& dir) {
    return MadeBy(dir, (std::string(kStoreTable) + "CREATE UNIQUE INDEX one_per_type ON kv(type);").c_str());
}

// A store whose key index has lost its entries while the rows are still there.
std::string IndexMissingRows(const fs::path& dir) {
    // Must equal the page size in the SQL below, since offsets into the file are worked out from
    // it: page 3 starts at 2 * 512 = 1024.
    constexpr int kPageSize = 512;
    std::string bytes = MadeBy(dir, (std::string("PRAGMA page_size=512;") + kStoreTable +
                                     "INSERT INTO kv VALUES('coins', 0, 5), ('level', 0, 2);").c_str());
    // Page 3 is the index's root (1 is the schema, 2 the table): made an empty leaf.
    const std::size_t index = 2 * kPageSize;
    // Makes sure the file really reaches to the end of page 3 before bytes in it are replaced.
    EXPECT_GE(bytes.size(), index + kPageSize);
    // The page size goes in as two bytes, high one first: 512 >> 8 is 2 and 512 & 0xff is 0.
    const char emptyLeaf[8] = {0x0a, 0, 0, 0, 0, kPageSize >> 8, kPageSize & 0xff, 0};
    // Writes over the start of the page without changing the file's length. The table's own page
    // is untouched, which is why both rows can still be recovered.
    bytes.replace(index, sizeof emptyLeaf, emptyLeaf, sizeof emptyLeaf);
    return bytes;
}

// A store whose header asks for a newer writer than this SQLite.
std::string NewerFormat(const fs::path& dir) {
    std::string bytes = MadeBy(dir, (std::string(kStoreTable) + "INSERT INTO kv VALUES('coins', 0, 5);").c_str());
    constexpr std::size_t kWriteVersion = 18;
    // SQLite treats a file with a write version above those it knows as read-only. The row can
    // therefore be read and carried into the fresh store, though the old file cannot be written.
    bytes[kWriteVersion] = 3;
    return bytes;
}

// A store whose table row in the schema claims terabytes: SQLite runs out of memory reading it.
std::string SchemaRowOfTerabytes(const fs::path& dir) {
    std::string bytes = MadeBy(dir, (std::string("PRAGMA page_size=512;") + kStoreTable).c_str());
    constexpr std::size_t kFirstCellPointer = 108;  // after the file header and page 1's own
    // The row's offset is stored as two bytes, high one first. The casts matter where char is
    // signed: a byte above 0x7f would turn negative and spoil the sum.
    const std::size_t row = static_cast<unsigned char>(bytes[kFirstCellPointer]) << 8 |
                            static_cast<unsigned char>(bytes[kFirstCellPointer + 1]);
    // The row begins with its length, seven bits to a byte, and a set top bit says that more
    // follows. Five 0xff bytes and the first 'b', whose top bit is clear, make a 42-bit number,
    // about four million million. As many bytes go in as come out, so the rest of the page stays
    // in place.
    bytes.replace(row, 5 + 83, std::string(5, '\xff') + std::string(83, 'b'));
    return bytes;
}

class DamagedFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, IsSetAsideLoggedAndReplacedByAWorkingStore) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    // Built in the same folder but under another name, so the only set-aside file to be found is
    // the one Open makes.
    const std::string bytes = GetParam().bytes(dir.path);
    WriteFile(file, bytes);
    QuietLog quiet;

    Store store;
    // Open counts as a success here: the damaged file is out of the way and the store that
    // replaced it can be saved to.
    ASSERT_TRUE(store.Open(file));
    const auto asides = AsideFiles(dir.path);
    ASSERT_EQ(asides.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure prints this short message and not thousands of
    // raw bytes.
    EXPECT_TRUE(ReadFile(asides[0]) == bytes) << "the set-aside file differs from the damaged one";
    // The reason need only be the start of what is logged, so details after it, such as SQLite's
    // own message, are left open.
    EXPECT_TRUE(Log::Contains("Warning: Store: [prefs.sqlite] " + std::string(GetParam().reason)));
    EXPECT_TRUE(Log::Contains(", set aside as " + asides[0].filename().string()));
    EXPECT_EQ(store.Dump(), GetParam().kept);

    store.SetInt("score", 7);
    // Closing saves the new value together with the recovered rows, and the check below reads both
    // from the new file.
    store.Close();
    Values expected = GetParam().kept;
    expected.insert_or_assign("score", 7);
    EXPECT_EQ(OnDisk(file), expected);
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedFile,
                         testing::Values(DamagedCase{"RandomBytes", "not a database", RandomBytes},
                                         DamagedCase{"TextFile", "not a database", TextFile},
                                         DamagedCase{"ForeignTable", "unexpected table layout", ForeignTable},
                                         DamagedCase{"TableWithTrigger", "unexpected table layout", TableWithTrigger},
                                         DamagedCase{"TableWithIndex", "unexpected table layout", TableWithIndex},
                                         DamagedCase{"IndexMissingRows", "damaged", IndexMissingRows, {{"coins", 5}, {"level", 2}}},
                                         DamagedCase{"NewerFormat", "of a newer file format", NewerFormat, {{"coins", 5}}},
                                         DamagedCase{"SchemaRowOfTerabytes", "damaged (out of memory", SchemaRowOfTerabytes}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file cut short still holds whole pages before the cut: their rows move to the fresh file.
TEST(Store, ACutFileIsSetAsideAndTheRowsBeforeTheCutAreKept) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    const std::string bytes = TruncatedStore(dir.path);
    WriteFile(file, bytes);
    QuietLog quiet;

    Values kept;
    {
        // The block's end closes the store, which saves the recovered rows and the new value
        // before the file is read again.
        Store store;
        ASSERT_TRUE(store.Open(file));
        const auto asides = AsideFiles(dir.path);
        ASSERT_EQ(asides.size(), 1u);
        EXPECT_TRUE(ReadFile(asides[0]) == bytes) << "the set-aside file differs from the damaged one";
        EXPECT_TRUE(Log::Contains("Warning: Store: [prefs.sqlite] damaged"));
        EXPECT_TRUE(Log::Contains(" rows recovered from the damaged file"));
        kept = store.Dump();
        store.SetInt("coins", 5);
    }
    // At least one row must come through, but fewer than the 300 written, or the cut would have
    // damaged nothing.
    ASSERT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), 300u);
    // The value is worked out again from the key: substr(5) drops "city-", so "city-27" gives 27
    // and the letter 'b'. A row recovered under the wrong key would show here.
    for (const auto& [key, value] : kept)
        EXPECT_EQ(value, StoreValue(std::string(200, static_cast<char>('a' + std::stoi(key.substr(5)) % 26)))) << key;
    kept.emplace("coins", 5);
    EXPECT_EQ(OnDisk(file), kept);
}

TEST(Store, EachDamagedFileIsSetAsideUnderItsOwnName) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    QuietLog quiet;
    // The second text overwrites the working store that replaced the first. That store is closed
    // by the end of each round, so nothing holds the file open when it is overwritten.
    for (const char* text : {"first", "second"}) {
        WriteFile(file, text);
        Store store;
        ASSERT_TRUE(store.Open(file));
    }
    // Compared by content, because neither the names nor their order are fixed. A second file set
    // aside over the first would leave one entry here instead of two.
    std::multiset<std::string> kept;
    for (const auto& aside : AsideFiles(dir.path)) kept.insert(ReadFile(aside));
    EXPECT_EQ(kept, (std::multiset<std::string>{"first", "second"}));
}

TEST(Store, UnusableLocationLeavesAWorkingMemoryStoreAndTouchesNothing) {
    TempDir dir;
    WriteFile(dir.path / "plain-file", "x");
    fs::create_directories(dir.path / "folder");
    QuietLog quiet;
    // Three ways to have no usable file: a parent that is itself a file, a folder where the file
    // should be, and an empty path, whose name is logged as empty brackets.
    for (const fs::path& file : {dir.path / "plain-file" / "prefs.sqlite", dir.path / "folder", fs::path()}) {
        Store store;
        EXPECT_FALSE(store.Open(file)) << file;
        EXPECT_TRUE(Log::Contains("Error: Store: [" + file.filename().string() + "] ")) << file;
        store.SetInt("coins", 3);
        // With no file behind it the store still reports a successful save and goes on answering
        // from memory.
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.GetInt("coins"), 3);
    }
    EXPECT_EQ(ReadFile(dir.path / "plain-file"), "x");
    EXPECT_TRUE(fs::is_directory(dir.path / "folder"));
    // The two entries are the file and the folder made above, so the failed opens left nothing
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 2);
}

TEST(Store, TypeMismatchReadsAsTheDefaultAlsoAfterReopening) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    Store written;
    ASSERT_TRUE(written.Open(file));
    written.SetInt("i", 7);
    written.SetFloat("f", 2.0f);
    written.SetString("s", "9");
    written.Close();
    Store reopened;
    ASSERT_TRUE(reopened.Open(file));

    // A closed store still answers from memory, so the same checks run on the values as they were
    // set and as they came back from the file.
    for (const Store* store : {&written, &reopened}) {
        // No conversion is tried: the int 7 is not read as 7.0, nor the string "9" as 9.
        EXPECT_EQ(store->GetFloat("i", -1.5f), -1.5f);
        EXPECT_EQ(store->GetString("i", "def"), "def");
        EXPECT_EQ(store->GetInt("f", -3), -3);
        EXPECT_EQ(store->GetString("f", "def"), "def");
        EXPECT_EQ(store->GetInt("s", -3), -3);
        EXPECT_EQ(store->GetFloat("s", -1.5f), -1.5f);
        EXPECT_EQ(store->GetInt("i", -3), 7);
        EXPECT_EQ(store->GetFloat("f", -1.5f), 2.0f);
        EXPECT_EQ(store->GetString("s", "def"), "9");
        EXPECT_EQ(StoreValueTypeName(*store->Get("i")), "int");
        EXPECT_EQ(StoreValueTypeName(*store->Get("f")), "float");
        EXPECT_EQ(StoreValueTypeName(*store->Get("s")), "string");
    }
}

// Lines of the log that name this key.
long LinesNaming(const std::string& key) {
    const std::vector<std::string> lines = Log::Recent();
    // The key is looked for with its brackets, so one key is not counted where it is part of a
    // longer word.
    return std::count_if(lines.begin(), lines.end(),
                         [&key](const std::string& line) { return line.find("[" + key + "]") != std::string::npos; });
}

// A value stored under one type and read as another, or a float that is not finite. The type held
// in `read` decides which getter the test calls.
struct UnusableCase {
    const char* key;
    StoreValue stored;
    StoreValue read;  // what the typed read gives with the default below
    const char* said;
};

class UnusableValue : public ::testing::TestWithParam<UnusableCase> {};

// The default stands in silently no more: a damaged store shows in the log, once per key however
// often the game reads it.
TEST_P(UnusableValue, ReadsAsTheDefaultWithOneLogLineForItsKey) {
    const UnusableCase& c = GetParam();
    // Never opened on a file: the values stay in memory, which is enough to test reading them.
    Store store;
    // Calls the setter that fits the type the case holds, so the value is stored under its own
    // type before it is read as another.
    std::visit([&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) store.SetInt(c.key, v);
        else if constexpr (std::is_same_v<T, float>) store.SetFloat(c.key, v);
        else store.SetString(c.key, v);
    }, c.stored);
    store.SetInt("fine", 5);
    // Comes after the writes, so the record starts empty and the lines counted below come from the
    // reads.
    QuietLog quiet;
    // Three rounds, yet one line is expected at the end. For "money" each round asks for an int
    // with 7 as the default, and the stored string "1000" makes it answer 7.
    for (int i = 0; i < 3; ++i) {
        StoreValue read;
        if (std::holds_alternative<int>(c.read)) read = store.GetInt(c.key, 7);
        else if (std::holds_alternative<float>(c.read)) read = store.GetFloat(c.key, 7.5f);
        else read = store.GetString(c.key, "seven");
        EXPECT_TRUE(SameBits(read, c.read));
        // A good value read in between is neither replaced by its default nor logged.
        EXPECT_EQ(store.GetInt("fine", 7), 5);
    }
    EXPECT_EQ(LinesNaming(c.key), 1) << Log::Recent().size();
    EXPECT_TRUE(Log::Contains(c.said)) << (Log::Recent().empty() ? "" : Log::Recent().back());
    EXPECT_EQ(LinesNaming("fine"), 0);
    // Compared by bits because one case stores a NaN. The failed reads must not have written their
    // default over it.
    EXPECT_TRUE(SameBits(*store.Get(c.key), c.stored));  // kept as it is for whoever looks at the file
}

INSTANTIATE_TEST_SUITE_P(
    Store, UnusableValue,
    ::testing::Values(UnusableCase{"money", "1000", 7, "[money] holds a string, not an int: read as 7"},
                      UnusableCase{"level", 2.0f, 7, "[level] holds a float, not an int: read as 7"},
                      UnusableCase{"speed", 55, 7.5f, "[speed] holds an int, not a float: read as 7.5"},
                      UnusableCase{"time", 1.0f, "seven", "[time] holds a float, not a string: read as \"seven\""},
                      UnusableCase{"barval", std::numeric_limits<float>::quiet_NaN(), 7.5f,
                                   "[barval] holds nan, not a number to count with: read as 7.5"},
                      UnusableCase{"price", std::numeric_limits<float>::infinity(), 7.5f,
                                   "[price] holds inf, not a number to count with: read as 7.5"},
                      UnusableCase{"fall", -std::numeric_limits<float>::infinity(), 7.5f,
                                   "[fall] holds -inf, not a number to count with: read as 7.5"}),
    [](const auto& info) { return std::string(info.param.key); });

TEST(Store, ValuesAndUnusualKeysRoundTripBitExact) {
    // Keys and values that would come to harm if pasted into SQL, cut at a zero byte or rounded.
    // Strings with a zero inside are given their length, 10 and 3, since a plain literal would
    // stop at the zero. "nul" is also a key by itself, so cutting the longer key there would make
    // the two collide.
    const std::vector<std::pair<std::string, StoreValue>> entries = {
        {"plain", 1},
        {"it's", std::numeric_limits<int>::min()},
        {"say \"hi\"", std::numeric_limits<int>::max()},
        {"'); DROP TABLE kv; --", -0.0f},
        {"ключ ✈ 飛行機 🛫", std::numeric_limits<float>::denorm_min()},
        {"", std::numeric_limits<float>::max()},
        {std::string("nul\0inside", 10), -std::numeric_limits<float>::infinity()},
        {"nul", std::bit_cast<float>(0x7fc01234u)},
        {"%s %d ?1 :name", 0.1f},
        {"back\\slash\nnew line", ""},
        {"quoted value", "O'Hare \"JFK\" ; --"},
        {"unicode value", "Zürich → 東京 🛬"},
        {"nul value", std::string("a\0b", 3)},
        {"long value", std::string(100000, 'x')},
    };
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    {
        Store store;
        ASSERT_TRUE(store.Open(file));
        for (const auto& [key, value] : entries) {
            // get_if gives null for the types the value does not hold, so exactly one of the three
            // setters runs.
            if (const int* n = std::get_if<int>(&value)) store.SetInt(key, *n);
            if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
            if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
        }
        ASSERT_TRUE(store.Save());
    }
    Store reopened;
    ASSERT_TRUE(reopened.Open(file));
    // Two keys merged into one would leave fewer values than were written.
    EXPECT_EQ(reopened.Dump().size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto read = reopened.Get(entries[i].first);
        ASSERT_TRUE(read.has_value()) << "entry " << i;
        EXPECT_TRUE(SameBits(*read, entries[i].second)) << "entry " << i;
    }
}

TEST(Store, DeletesReachTheFile) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    Store store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());

    // Up to the next save this covers a saved key deleted, a key set and deleted without ever
    // being saved, and a saved key deleted and then set again, where the last write has to win.
    store.Delete("a");
    store.SetInt("unsaved", 4);
    store.Delete("unsaved");
    store.Delete("c");
    store.SetInt("c", 30);
    // A delete shows in memory at once, before the save carries it to the file.
    EXPECT_FALSE(store.Has("a"));
    EXPECT_FALSE(store.Get("a").has_value());
    EXPECT_TRUE(store.Has("b"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(OnDisk(file), (Values{{"b", 2}, {"c", 30}}));

    store.DeleteAll();
    // Set after the clear-all and before the save, so the save has to clear the old rows and still
    // keep this one.
    store.SetInt("after", 5);
    EXPECT_EQ(store.Dump(), (Values{{"after", 5}}));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(OnDisk(file), (Values{{"after", 5}}));
}

// Each commit after the first writes into entries left by the one before, under other keys and types.
TEST(Store, EachCommitWritesExactlyTheChangesMadeSinceThePreviousOne) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    Store store;
    ASSERT_TRUE(store.Open(file));
    // Each round gives its writes, the number of keys they leave pending and the whole file
    // expected afterwards. Keys are counted, not calls: the last round makes four calls, two of
    // them on "e", and expects 3. It also turns "b" from an int into a float.
    const struct {
        void (*write)(Store& store);
        std::size_t pendingKeys;
        Values onDisk;
    } rounds[] = {
        {[](Store& s) { s.SetInt("a", 1); s.SetInt("b", 2); s.SetFloat("c", 0.5f); }, 3,
         {{"a", 1}, {"b", 2}, {"c", 0.5f}}},
        {[](Store& s) { s.SetString("a key longer than a short string", "a value as long as that"); s.SetInt("b", 20); }, 2,
         {{"a", 1}, {"b", 20}, {"c", 0.5f}, {"a key longer than a short string", "a value as long as that"}}},
        {[](Store& s) { s.Delete("a"); s.SetFloat("b", 2.5f); s.SetInt("e", 5); s.SetInt("e", 6); }, 3,
         {{"b", 2.5f}, {"c", 0.5f}, {"a key longer than a short string", "a value as long as that"}, {"e", 6}}},
    };
    for (std::size_t round = 0; round < std::size(rounds); ++round) {
        rounds[round].write(store);
        EXPECT_EQ(store.PendingChangeCount(), rounds[round].pendingKeys) << "round " << round;
        ASSERT_TRUE(store.Save());
        // Compares the whole file, so a row left over from an earlier round or lost from it shows
        // as well as a wrong one.
        EXPECT_EQ(OnDisk(file), rounds[round].onDisk) << "round " << round;
    }
}

// A slot kept across whatever moves its key's entries must write where a plain write would.
TEST(Store, AWriteThroughASlotLandsLikeAPlainOneWhateverHappenedSinceTheLast) {
    // Each case does one thing between two writes through the same slot, in a fresh folder with a
    // new store and slot.
    const struct {
        const char* between;
        void (*apply)(Store& store, const fs::path& file);
    } cases[] = {
        {"nothing", [](Store&, const fs::path&) {}},
        {"a commit", [](Store& s, const fs::path&) { EXPECT_TRUE(s.Save()); }},
        {"the key's delete", [](Store& s, const fs::path&) { s.Delete("bar"); }},
        {"another key's delete", [](Store& s, const fs::path&) { s.Delete("other"); }},
        {"a clear-all", [](Store& s, const fs::path&) { s.DeleteAll(); }},
        {"a reopen", [](Store& s, const fs::path& f) {
             s.Close();
             EXPECT_TRUE(s.Open(f));
         }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const fs::path file = dir.path / "prefs.sqlite";
        Store store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("other", 1);
        Store::Slot slot;
        // The first write through the slot; from here on it may hold on to where "bar" is kept,
        // which the step in between can change.
        store.SetFloat("bar", 0.25f, slot);
        c.apply(store, file);
        store.SetFloat("bar", 0.5f, slot);
        EXPECT_EQ(store.Get("bar"), StoreValue(0.5f)) << c.between;
        ASSERT_TRUE(store.Save());
        // Reads the file as well as memory, since a write that landed in a stale place could look
        // right in one and be wrong in the other.
        EXPECT_EQ(OnDisk(file).at("bar"), StoreValue(0.5f)) << c.between;
        // Handed another key, the slot writes that key and leaves its first one alone.
        store.SetFloat("baz", 0.75f, slot);
        EXPECT_EQ(store.Get("bar"), StoreValue(0.5f)) << c.between;
        EXPECT_EQ(store.Get("baz"), StoreValue(0.75f)) << c.between;
    }
}

TEST(Store, WritesMadeBeforeOpenOverrideTheFileAndAreSaved) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    {
        Store earlier;
        ASSERT_TRUE(earlier.Open(file));
        earlier.SetInt("coins", 1);
        earlier.SetInt("level", 3);
        earlier.SetInt("gone", 1);
    }
    Store store;
    store.SetInt("coins", 50);
    // The store has not seen this key yet, so the delete has to be remembered until the file that
    // holds it is opened.
    store.Delete("gone");
    // Succeeds with no file open, but must not count the changes as done: the Open that follows
    // still has to apply them.
    EXPECT_TRUE(store.Save());
    ASSERT_TRUE(store.Open(file));
    // Only the file had "level", so it comes through; "coins" keeps the newer 50, and "gone" stays
    // deleted.
    EXPECT_EQ(store.Dump(), (Values{{"coins", 50}, {"level", 3}}));
    store.Close();
    EXPECT_EQ(OnDisk(file), (Values{{"coins", 50}, {"level", 3}}));
}

TEST(Store, TickCommitsOnceTheOldestUnsavedWriteIsOldEnough) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    Store store;
    ASSERT_TRUE(store.Open(file));
    store.Tick(10.0f * Store::kAutoSaveSeconds);  // idle time must not count towards the next write

    store.SetInt("coins", 1);
    store.Tick(0.5f * Store::kAutoSaveSeconds);
    store.SetInt("coins", 2);  // a later write must not restart the clock
    // 0.5 + 0.4 = 0.9 of the interval since the first write, so nothing is due yet. Had the idle
    // time counted, the write would have been saved by now.
    store.Tick(0.4f * Store::kAutoSaveSeconds);
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_TRUE(OnDisk(file).empty());

    // Now 1.1 intervals have passed since the first write but only 0.6 since the second, so a
    // clock restarted by the second write would not save here.
    store.Tick(0.2f * Store::kAutoSaveSeconds);
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(OnDisk(file), (Values{{"coins", 2}}));
}

TEST(Store, FailedSaveKeepsItsChangesForTheNextSave) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    Store store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("coins", 7);

    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
    // Takes SQLite's write lock from another connection, so the store's commit is refused while
    // the file itself stays sound.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        QuietLog quiet;
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(Log::Contains("Error: Store: [prefs.sqlite] save failed"));
    }
    EXPECT_TRUE(store.HasPendingChanges());
    // Gives the lock back, after which the same pending change can be saved without being set
    // again.
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    EXPECT_TRUE(store.Save());
    EXPECT_EQ(OnDisk(file), (Values{{"coins", 7}}));
}

// The newest log line, for failure messages; empty when nothing was logged, since back() on an
// empty list is undefined.
std::string LastLine() {
    const std::vector<std::string> lines = Log::Recent();
    return lines.empty() ? std::string() : lines.back();
}

// A saved game, then the folder read-only or the disk full before the next start: the saved values
// are read and played, changes wait in memory, and they land once the file can be written again.
template <class Blocker>
void PlaysTheSavedValuesAndSavesThemOnceItCan(const fs::path& dir) {
    const fs::path file = dir / "prefs.sqlite";
    {
        Store earlier;
        ASSERT_TRUE(earlier.Open(file));
        earlier.SetInt("money", 4321);
        earlier.SetString("timeSave", "yesterday");
    }
    // Taken before writing is blocked, to show later that the failed saves left the file as it
    // was.
    const std::string bytes = ReadFile(file);
    QuietLog quiet;
    Store store;
    // Made after the store, so if a check ends the test early the block is lifted first and the
    // store is closed after it.
    auto blocker = std::make_unique<Blocker>(dir);
    // Stops here if the block has no effect, because the failures expected below would then not
    // come and would say nothing about the store.
    ASSERT_TRUE(blocker->Refuses()) << "files can still be written";
    // False means that saving does not work, not that the store is empty: the old values are read
    // all the same.
    EXPECT_FALSE(store.Open(file));
    EXPECT_EQ(store.GetInt("money"), 4321) << LastLine();
    EXPECT_EQ(store.GetString("timeSave"), "yesterday");
    EXPECT_TRUE(store.SavesFailing());
    store.SetInt("money", 5000);
    EXPECT_FALSE(store.Save());
    // Gives the save timer time to try again; however many tries that makes, the log may hold one
    // error line.
    for (int i = 0; i < 5; ++i) store.Tick(1.0f);
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_TRUE(store.SavesFailing());
    EXPECT_EQ(ReadFile(file), bytes);
    const std::vector<std::string> lines = Log::Recent();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("Error: "); }), 1)
        << "one line, not one per retry";

    blocker.reset();
    // A whole interval passes at once, so a new try is due and the change made during the block is
    // saved without another call to Save.
    store.Tick(Store::kAutoSaveSeconds);
    EXPECT_FALSE(store.HasPendingChanges()) << LastLine();
    EXPECT_FALSE(store.SavesFailing());
    EXPECT_EQ(OnDisk(file), (Values{{"money", 5000}, {"timeSave", "yesterday"}}));
}

TEST(Store, InAFolderThatCannotBeWrittenPlaysTheSavedValuesAndSavesThemOnceItCan) {
    TempDir dir;
    PlaysTheSavedValuesAndSavesThemOnceItCan<test::ReadOnlyFolder>(dir.path);
}

TEST(Store, OnAFullDiskPlaysTheSavedValuesAndSavesThemOnceThereIsRoom) {
    TempDir dir;
    PlaysTheSavedValuesAndSavesThemOnceItCan<test::FullDisk>(dir.path);
}

// The disk fills while the game runs: what was saved stays, what comes after waits for room.
TEST(Store, ADiskThatFillsWhileRunningKeepsTheChangesUntilThereIsRoom) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite";
    Store store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("money", 10);
    // Saved while there is room, so this value must be in the file whatever happens afterwards.
    ASSERT_TRUE(store.Save());
    QuietLog quiet;
    auto full = std::make_unique<test::FullDisk>(dir.path);
    // 64 KiB is far more than the one small row saved so far, so this commit needs new room on the
    // disk.
    store.SetString("bulk", std::string(64 * 1024, 'x'));
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.SavesFailing());
    store.Tick(Store::kAutoSaveSeconds);
    EXPECT_TRUE(store.HasPendingChanges());
    full.reset();
    store.Tick(Store::kAutoSaveSeconds);
    EXPECT_FALSE(store.HasPendingChanges()) << LastLine();
    EXPECT_FALSE(store.SavesFailing());
    EXPECT_TRUE(Log::Contains("saved again"));
    EXPECT_EQ(OnDisk(file).at("money"), StoreValue(10));
    // Two rows: the value saved before the disk filled and the large one that waited for room.
    EXPECT_EQ(OnDisk(file).size(), 2u);
}

}  // namespace
}  // namespace engine
