// InstanceLock: one holder per data folder, and a holder that is killed leaves the folder free.
#include "engine/io/InstanceLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/RefusedWrites.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
protected:
    InstanceLockTest() {
        folder = fs::temp_directory_path() / ("skyroutes-lock-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~InstanceLockTest() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(InstanceLockTest, OneHolderAtATimeAndTheFolderIsFreeOnceItLetsGo) {
    std::optional<InstanceLock> first(std::in_place, folder);
    EXPECT_EQ(first->GetState(), InstanceLock::State::Held) << first->Reason();
    EXPECT_EQ(InstanceLock(folder).GetState(), InstanceLock::State::HeldElsewhere);
    first.reset();
    EXPECT_EQ(InstanceLock(folder).GetState(), InstanceLock::State::Held);
    EXPECT_TRUE(fs::is_regular_file(folder / InstanceLock::kFileName));
}

// A copy killed mid-run never unlocks anything itself: the kernel must.
TEST_F(InstanceLockTest, AHolderThatIsKilledLeavesTheFolderFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        InstanceLock held(folder);
        const char state = held.GetState() == InstanceLock::State::Held ? 'h' : 'x';
        if (write(ready[1], &state, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'h');
    EXPECT_EQ(InstanceLock(folder).GetState(), InstanceLock::State::HeldElsewhere);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(InstanceLock(folder).GetState(), InstanceLock::State::Held);
    close(ready[0]);
    close(ready[1]);
}

// A copy can still play a saved game from a folder it cannot write to, so such a folder is locked
// too: through a lock file already there, else the folder itself.
TEST_F(InstanceLockTest, AFolderThatCannotBeWrittenIsLockedAllTheSame) {
    for (const bool withLockFile : {false, true}) {
        SCOPED_TRACE(withLockFile ? "a lock file from an earlier run" : "no lock file");
        fs::remove(folder / InstanceLock::kFileName);
        if (withLockFile) InstanceLock earlier(folder);
        test::ReadOnlyFolder readOnly(folder);
        ASSERT_TRUE(readOnly.Refuses());
        InstanceLock first(folder);
        EXPECT_EQ(first.GetState(), InstanceLock::State::Held) << first.Reason();
        EXPECT_EQ(InstanceLock(folder).GetState(), InstanceLock::State::HeldElsewhere);
    }
}

}  // namespace
}  // namespace engine
