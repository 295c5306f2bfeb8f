// Tests of engine::CounterHistory in a Store's file: hourly and daily sums at their boundaries, the
// bound on kept hours, and commits shared with the store's values across a kill.
#include "engine/store/CounterHistory.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Sums = std::vector<std::int64_t>;

// Checks counters summed by the hour and saved in the same SQLite file as a Store's values.
// Amounts go into a history joined to the store, the store's Save commits both together, and
// opening the file again shows what reached the disk. Times are given relative to kMarch1 to fall
// on either side of hour and day boundaries. Some tests also use a separate SQLite connection to
// count rows, hold a lock or prepare a table.
constexpr std::int64_t kHour = CounterHistory::kHourSeconds;
constexpr std::int64_t kDay = 24 * kHour;
// A whole multiple of 86400, so adding or subtracting kHour and kDay lands exactly on UTC hours
// and days.
constexpr std::int64_t kMarch1 = 1772323200;  // 2026-03-01 00:00:00 UTC

struct StoreFile {
    fs::path dir;
    fs::path file;
    StoreFile() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string. Each test
        // gets a folder of its own.
        std::string pattern = (fs::temp_directory_path() / "skyroutes-history-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        file = dir / "prefs.sqlite";
    }
    ~StoreFile() {
        std::error_code ec;
        // The form with an error code does not throw when removal fails, which matters in a
        // destructor.
        fs::remove_all(dir, ec);
    }
};

// A store on the file with a history joined to it, as a launch of the game has them.
struct Launch {
    Store store;
    CounterHistory history;
    explicit Launch(const fs::path& file) {
        EXPECT_TRUE(store.Open(file));
        store.Join(history);
    }
    // Members are destroyed in reverse order, history before store, so the history is detached
    // here while both still exist.
    ~Launch() { store.Leave(history); }
};

std::int64_t RowsIn(const fs::path& file, const char* table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, (std::string("SELECT count(*) FROM ") + table).c_str(), -1, &count, nullptr);
    // A missing table leaves the statement null and the step fails, which gives -1. That keeps it
    // apart from an empty table, which gives 0.
    const std::int64_t rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return rows;
}

TEST(CounterHistory, HourStartIsTheStartOfTheUtcHourAlsoBefore1970) {
    EXPECT_EQ(CounterHistory::HourStart(kMarch1 + 3599), kMarch1);
    EXPECT_EQ(CounterHistory::HourStart(kMarch1 + 3600), kMarch1 + kHour);
    // Dividing -1 by 3600 would truncate to hour 0. Rounding down gives the hour that began at
    // -3600.
    EXPECT_EQ(CounterHistory::HourStart(-1), -kHour);
}

TEST(CounterHistory, SumsSplitAtTheHourAndTheDayBeforeAndAfterTheyAreSaved) {
    StoreFile where;
    const auto expectSums = [](const CounterHistory& history) {
        // 23:59:59, 00:00:00, 00:59:59 and 01:00:00 around the start of March 1st.
        EXPECT_EQ(history.Sums("coins", kMarch1 - kHour, 3, 1), (Sums{1, 6, 8}));
        // The start is 00:30 on the day before and is taken back to its full hour. The two sums of
        // 24 hours are then 1 for that day and 2 + 4 + 8 = 14 for March 1st. Counting from 00:30
        // would put the 2 into the first sum.
        EXPECT_EQ(history.Sums("coins", kMarch1 - kDay + 1800, 2, 24), (Sums{1, 14}));
        EXPECT_EQ(history.Sums("flights", kMarch1 - kHour, 3, 1), (Sums{0, 1, 0}));
        EXPECT_EQ(history.Total("coins"), 15);
    };
    {
        Launch launch(where.file);
        launch.history.Add("coins", 1, kMarch1 - 1);
        launch.history.Add("coins", 2, kMarch1);
        launch.history.Add("coins", 4, kMarch1 + kHour - 1);
        launch.history.Add("coins", 8, kMarch1 + kHour);
        launch.history.Add("flights", 1, kMarch1 + 10);
        expectSums(launch.history);
        EXPECT_TRUE(launch.store.Save());
        // The same sums right after saving show that amounts now in the file are not counted a
        // second time from memory.
        expectSums(launch.history);
    }
    Launch again(where.file);
    expectSums(again.history);
}

TEST(CounterHistory, HoursBeyondTheBoundLeaveTheFileInTheCommitThatPassesThemAndTotalsStay) {
    StoreFile where;
    constexpr std::int64_t kLast = kMarch1 + (CounterHistory::kKeptHours - 1) * kHour;  // the oldest kept hour is March 1st
    {
        Launch launch(where.file);
        launch.history.Add("coins", 5, kMarch1 - kHour);
        launch.history.Add("coins", 7, kMarch1);
        ASSERT_TRUE(launch.store.Save());
        // This hour moves the kept range to March 1st through kLast, so the 5 from the hour before
        // falls out of the hourly sums at once, before any save. The total keeps it: 5 + 7 + 1 =
        // 13.
        launch.history.Add("coins", 1, kLast);
        EXPECT_EQ(launch.history.Sums("coins", kMarch1 - kHour, 2, 1), (Sums{0, 7}));
        ASSERT_TRUE(launch.store.Save());
    }
    EXPECT_EQ(RowsIn(where.file, "history_hours"), 2);
    Launch again(where.file);
    EXPECT_EQ(again.history.Sums("coins", kMarch1 - kHour, 2, 1), (Sums{0, 7}));
    EXPECT_EQ(again.history.Sums("coins", kLast, 1, 1), (Sums{1}));
    EXPECT_EQ(again.history.Total("coins"), 13);
    // One hour further, March 1st at 00:00 drops out as well. The rows left are kLast and the hour
    // after it, so the count is 2 again, this time with a history read from the file.
    again.history.Add("coins", 2, kLast + kHour);
    ASSERT_TRUE(again.store.Save());
    EXPECT_EQ(RowsIn(where.file, "history_hours"), 2);
    EXPECT_EQ(again.history.Sums("coins", kMarch1, 1, 1), (Sums{0}));
}

// What was saved with the store's values is in the file with them; what was added after is in
// neither, and a save refused by a busy file is written once when it goes through.
TEST(CounterHistory, ItsChangesCommitWithTheStoresValuesOnceAcrossAKillAndARefusedSave) {
    StoreFile where;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child leaves through _exit, so it runs none of the test program's exit handlers, and
    // each code tells which step failed.
    if (child == 0) {
        Store store;
        CounterHistory history;
        if (!store.Open(where.file)) _exit(1);
        store.Join(history);
        store.SetInt("money", 40);
        history.Add("coins", 40, kMarch1);
        if (!store.Save()) _exit(2);
        store.SetInt("money", 90);
        history.Add("coins", 50, kMarch1);
        // SIGKILL runs no destructors, so nothing gets a chance to save the 90 and the 50. Both
        // values must be 40 when the file is opened again.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with status " << status;

    Launch launch(where.file);
    EXPECT_EQ(launch.store.GetInt("money"), 40);
    EXPECT_EQ(launch.history.Total("coins"), 40);

    launch.store.SetInt("money", 65);
    launch.history.Add("coins", 25, kMarch1 + 5);
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(where.file.c_str(), &blocker), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock without changing anything, so the store's Save meets a
    // busy file and has to fail.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(launch.store.Save());
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);
    EXPECT_TRUE(launch.store.HasPendingChanges());
    EXPECT_TRUE(launch.store.Save());

    Launch again(where.file);
    EXPECT_EQ(again.store.GetInt("money"), 65);
    // 40 + 25 = 65. Had the refused save also been counted, the total would be 90.
    EXPECT_EQ(again.history.Total("coins"), 65);
    EXPECT_EQ(again.history.Sums("coins", kMarch1, 1, 1), (Sums{65}));
}

// A file whose history table is of another layout keeps its values saving; the history says once
// that it stays in memory.
TEST(CounterHistory, ATableOfAnotherLayoutIsLeftAloneAndTheValuesStillSave) {
    StoreFile where;
    {
        Store old;
        ASSERT_TRUE(old.Open(where.file));
        // There is no Save call here; the value is written when old goes out of scope.
        old.SetInt("money", 5);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(where.file.c_str(), &db), SQLITE_OK);
    // Takes the name of the history's own table but gives it different columns, before any history
    // has been joined to this file.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE history_totals(name TEXT, total REAL)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    Log::SetEchoToStderr(false);
    Log::ClearRecent();
    {
        Launch launch(where.file);
        launch.history.Add("coins", 3, kMarch1);
        launch.store.SetInt("money", 8);
        EXPECT_TRUE(launch.store.Save());
        EXPECT_EQ(launch.history.Total("coins"), 3);
        launch.history.Add("coins", 1, kMarch1);
        EXPECT_TRUE(launch.store.Save());
    }
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(Log::Contains("Error: CounterHistory: the file's history tables are not of this layout"));
    Launch again(where.file);
    EXPECT_EQ(again.store.GetInt("money"), 8);
    // The 3 and the 1 were held in memory only, so a new launch starts from 0 while the store's
    // value 8 was saved.
    EXPECT_EQ(again.history.Total("coins"), 0);
}

TEST(CounterHistory, AnOlderFileLoadsWithAnEmptyHistoryAndDeleteAllClearsIt) {
    StoreFile where;
    {
        Store old;
        ASSERT_TRUE(old.Open(where.file));
        old.SetInt("airport", 3);
    }
    {
        Launch launch(where.file);
        EXPECT_EQ(launch.store.GetInt("airport"), 3);
        EXPECT_EQ(launch.history.Total("coins"), 0);
        // Joining a history to a file that has none yet does not by itself count as a change to
        // save.
        EXPECT_FALSE(launch.store.HasPendingChanges());
        launch.history.Add("plane.1.coins", 4);
        launch.history.Add("plane.2.coins", 9, kMarch1);
        // Begins with "plane" but lacks the dot, so Totals("plane.") must pass over it. The names
        // that do match come back with the prefix cut off.
        launch.history.Add("planes", 1);
        EXPECT_EQ(launch.history.Totals("plane."),
                  (std::vector<std::pair<std::string, std::int64_t>>{{"1.coins", 4}, {"2.coins", 9}}));
        ASSERT_TRUE(launch.store.Save());
        launch.store.DeleteAll();
        EXPECT_EQ(launch.history.Total("plane.1.coins"), 0);
    }
    // The rows saved earlier are gone once the launch has closed, although no Save call followed
    // DeleteAll.
    EXPECT_EQ(RowsIn(where.file, "history_totals"), 0);
    EXPECT_EQ(RowsIn(where.file, "history_hours"), 0);
}

}  // namespace
}  // namespace engine
