// JsonFile: failure texts for each kind of bad file, round trips, no BOM and atomic replacement.
#include "engine/io/JsonFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SyncCalls.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Checks JsonFile against real files, each test working in a temporary folder of its own that is
// deleted afterwards. Put, Bytes and Entries write, read and list that folder without going
// through JsonFile, so a fault in it cannot hide itself. Failures are checked by searching the
// error string, or the recent log lines when no string is given. Writes are checked through their
// results on disk, through the sync and rename calls recorded by test::SyncCalls, and with readers
// and writers running at the same time.
class JsonFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so it needs a writable string, and that string
        // then holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "skyroutes-jsonfile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path Put(const std::string& name, const std::string& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before its path is returned.
        std::ofstream(root / name, std::ios::binary) << bytes;
        return root / name;
    }
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The directory iterator promises no order, so callers compare the result only with an empty
    // list or a single name.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root)) names.push_back(entry.path().filename());
        return names;
    }

    std::filesystem::path root;
};

TEST_F(JsonFileTest, EachKindOfBadFileGivesItsOwnErrorNamingTheFile) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* expected;
    };
    // The parse positions count from 1: in the third line of broken.json, two spaces, "b", a colon
    // and a space fill columns 1 to 7, so the stray brace is at column 8. huge.json is stretched
    // by truncate to one byte over the limit without writing that much data.
    const Case cases[] = {
        {"missing.json", [](const auto&) {}, "] not found"},
        {"folder.json", [](const auto& p) { std::filesystem::create_directory(p); }, "] is a folder"},
        // A FIFO would block a plain open until a writer came; it must be refused at once.
        {"fifo.json", [](const auto& p) { mkfifo(p.c_str(), 0600); }, "] is not a regular file"},
        {"empty.json", [](const auto& p) { std::ofstream(p) << ""; }, "] not JSON: parse error at line 1, column 1"},
        {"broken.json", [](const auto& p) { std::ofstream(p) << "{\n  \"a\": 1,\n  \"b\": }\n"; },
         "] not JSON: parse error at line 3, column 8"},
        {"huge.json", [](const auto& p) { std::ofstream(p) << ""; truncate(p.c_str(), JsonFile::kMaxReadBytes + 1); },
         "] larger than 67108864 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path path = root / c.name;
        c.make(path);
        std::string error;

        EXPECT_FALSE(JsonFile::ReadJson(path, &error).has_value());
        // The path is joined to the expected text, so the message must name this file right before
        // the closing bracket.
        EXPECT_NE(error.find(path.string() + c.expected), std::string::npos) << error;
    }
}

// Root reads any file, so a root process (as CI runs) gives up root for the read: its effective
// user becomes nobody, whom the file's permissions refuse, and root comes back after.
class WithoutRoot {
public:
    // Any user that is neither root nor the file's owner would do.
    static constexpr uid_t kNobody = 65534;
    WithoutRoot() : wasRoot(geteuid() == 0) {
        // An ordinary user needs no change, as the file's mode already refuses it, so dropped
        // stays false and the destructor does nothing.
        if (wasRoot) dropped = seteuid(kNobody) == 0;
    }
    ~WithoutRoot() {
        if (dropped) {
            // This works because seteuid changed only the effective user and left the saved one as
            // root. It is an EXPECT because gtest's fatal assertions cannot be used in a
            // destructor.
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    // False when root could not be given up; the read would then prove nothing.
    bool Unprivileged() const { return !wasRoot || dropped; }

private:
    bool wasRoot;
    bool dropped = false;
};

TEST_F(JsonFileTest, FileWithoutReadPermissionIsUnreadableNotMissing) {
    std::filesystem::path path = Put("locked.json", "{}");
    chmod(path.c_str(), 0);
    // mkdtemp makes the folder with mode 0700, which would stop another user at the folder before
    // the file's mode was ever consulted.
    chmod(root.c_str(), 0711);  // the folder lets anyone reach the file, whose own mode refuses them
    std::string error;
    {
        // The block ends right after the read, so root is back before TearDown has to delete the
        // folder.
        const WithoutRoot user;
        ASSERT_TRUE(user.Unprivileged()) << "root could not give up its privileges for the read";
        EXPECT_FALSE(JsonFile::ReadText(path, &error).has_value());
    }
    EXPECT_NE(error.find("] cannot be read: Permission denied"), std::string::npos) << error;
}

// The new text reaches the disk before it takes the old one's name, and the rename reaches the
// disk after it: a crash at any moment leaves the old text or the new, never a torn or empty file.
TEST_F(JsonFileTest, AWriteSyncsTheNewTextBeforeItsRenameAndTheFolderAfterIt) {
    const std::filesystem::path path = root / "record.json";
    // Gives the next write an old file to replace. It happens before the watch starts, so its own
    // sync and rename are not among the recorded calls.
    ASSERT_TRUE(JsonFile::WriteText(path, "old"));
    std::vector<test::SyncCall> calls;
    {
        const test::SyncCalls watched;
        ASSERT_TRUE(JsonFile::WriteText(path, "new text"));
        calls = watched.Taken();
    }
    const auto isSync = [](const test::SyncCall& c) { return c.call == "fsync" || c.call == "fdatasync"; };
    // Both sides are made canonical because the temporary folder may be reached through a symlink
    // and be spelled differently in the recorded call.
    const auto renamed = std::find_if(calls.begin(), calls.end(), [&](const test::SyncCall& c) {
        return c.call == "rename" && std::filesystem::weakly_canonical(c.to) == std::filesystem::weakly_canonical(path);
    });
    // Must be fatal: the lines below dereference renamed and step past it.
    ASSERT_NE(renamed, calls.end());
    EXPECT_TRUE(renamed->ok);
    // The temp file no longer exists under this name after the rename; weakly_canonical accepts
    // that where canonical would fail.
    const std::filesystem::path temp = std::filesystem::weakly_canonical(renamed->path);
    // The search stops at the rename, so a sync of the temp file that came later would not count.
    EXPECT_TRUE(std::any_of(calls.begin(), renamed, [&](const test::SyncCall& c) {
        return isSync(c) && c.ok && std::filesystem::path(c.path) == temp;
    })) << "no sync of " << temp << " before its rename";
    const std::filesystem::path folder = std::filesystem::weakly_canonical(root);
    // Starts just after the rename: only a folder sync made then can put the new name on disk.
    EXPECT_TRUE(std::any_of(renamed + 1, calls.end(), [&](const test::SyncCall& c) {
        return isSync(c) && std::filesystem::path(c.path) == folder;
    })) << "no sync of the folder after the rename";
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const test::SyncCall& c) { return c.call == "rename"; }), 1);
    EXPECT_EQ(Bytes(path), "new text");
}

TEST_F(JsonFileTest, NullTextIsAJsonNullValueNotAFailure) {
    // Starts non-empty to show that a successful read clears the string.
    std::string error = "stale";
    std::optional<nlohmann::json> json = JsonFile::ReadJson(Put("null.json", "null"), &error);

    // The optional tells failure from content: it holds a value here, and that value is JSON null.
    ASSERT_TRUE(json.has_value());
    EXPECT_TRUE(json->is_null());
    EXPECT_EQ(error, "");
}

TEST_F(JsonFileTest, FailureWithoutAnErrorStringIsLogged) {
    Log::SetEchoToStderr(false);
    Log::ClearRecent();
    // No error string is passed, so the reason has to go to the log instead.
    EXPECT_FALSE(JsonFile::ReadText(root / "absent.txt").has_value());
    Log::SetEchoToStderr(true);

    EXPECT_TRUE(Log::Contains("JsonFile: [" + (root / "absent.txt").string() + "] not found"));
}

TEST_F(JsonFileTest, JsonRoundTripsAsPlainUtf8WithoutByteOrderMark) {
    nlohmann::json written = {{"city", "Zürich"}, {"levels", {1, 2, 3}}, {"speed", 1.75}, {"none", nullptr}};
    // The folder "sub" does not exist yet, so the write has to create it.
    std::filesystem::path path = root / "sub" / "data.json";
    std::string error;

    ASSERT_TRUE(JsonFile::WriteJson(path, written, 2, &error)) << error;
    EXPECT_EQ(JsonFile::ReadJson(path, &error), written) << error;
    std::string bytes = Bytes(path);
    // A byte order mark would come before the brace.
    EXPECT_EQ(bytes.front(), '{');
    EXPECT_NE(bytes.find("Z\xC3\xBCrich"), std::string::npos) << bytes;
}

TEST_F(JsonFileTest, ByteOrderMarkInGivenTextIsNotWritten) {
    ASSERT_TRUE(JsonFile::WriteText(root / "bom.txt", "\xEF\xBB\xBFhello"));
    EXPECT_EQ(Bytes(root / "bom.txt"), "hello");
}

TEST_F(JsonFileTest, StringThatIsNotUtf8FailsWithoutThrowingOrWriting) {
    std::string error;
    // The bytes FF and FE never occur in UTF-8. nlohmann::json throws when asked to dump such a
    // string, so WriteJson has to turn that into a false result and a message.
    EXPECT_FALSE(JsonFile::WriteJson(root / "bad.json", {{"name", "\xFF\xFE"}}, 2, &error));
    EXPECT_NE(error.find("not written: "), std::string::npos) << error;
    // Neither the target nor a temp file may be left behind.
    EXPECT_TRUE(Entries().empty());
}

// A reader holding the old file keeps its whole text: the new one arrives as a new file by rename.
TEST_F(JsonFileTest, ReplacementSwapsInANewFileAndLeavesNoTempFile) {
    std::filesystem::path path = Put("state.json", "old text");
    // Opened before the replacement and read only after it. Had the write reused the same file,
    // this stream would give the new text.
    std::ifstream heldOpen(path, std::ios::binary);

    ASSERT_TRUE(JsonFile::WriteText(path, "new text"));

    EXPECT_EQ(Bytes(path), "new text");
    std::stringstream held;
    held << heldOpen.rdbuf();
    EXPECT_EQ(held.str(), "old text");
    EXPECT_EQ(Entries(), std::vector<std::string>{"state.json"});
}

TEST_F(JsonFileTest, FailedReplacementKeepsTheTargetAndCleansUp) {
    // A rename cannot put a file in place of a folder, and the child shows whether the folder's
    // content survived the attempt.
    std::filesystem::create_directories(root / "taken" / "child");
    std::string error;

    EXPECT_FALSE(JsonFile::WriteText(root / "taken", "text", &error));
    EXPECT_NE(error.find("] cannot be written: "), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(root / "taken" / "child"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"taken"});
}

// A write killed between its temp file and the rename leaves the temp file; the next start clears
// those, and nothing else in the folder.
TEST_F(JsonFileTest, LeftoversOfInterruptedWritesAreRemovedWithOneLogLineEachAndNothingElseIs) {
    // A leftover's name is a dot, the target's name, ".tmp-", a number, a dash and a number. The
    // dotted and tmp names in the kept list each break one part of this: no leading dot, no
    // numbers, a letter for a number, text after the end, or no target name.
    const std::vector<std::string> leftovers = {".Pelora.CMP.TCData.tmp-4242-0", ".state.json.tmp-1-17"};
    const std::vector<std::string> kept = {"Pelora.CMP.TCData", ".hidden", "state.json.tmp-1-2", ".state.json.tmp-",
                                           ".state.json.tmp-x-1", ".state.json.tmp-1-2.bak", ".tmp-1-2"};
    for (const std::string& name : leftovers) Put(name, "half a rec");
    for (const std::string& name : kept) Put(name, "keep");
    std::filesystem::create_directories(root / ".folder.tmp-3-4");
    // This link and the folder above have names that match the pattern, so only their file type
    // saves them. The link points at a kept file, so a removal that followed it would show as
    // well.
    std::filesystem::create_symlink(root / "Pelora.CMP.TCData", root / ".link.tmp-5-6");
    Log::SetEchoToStderr(false);
    Log::ClearRecent();

    JsonFile::RemoveLeftovers(root);

    Log::SetEchoToStderr(true);
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(std::filesystem::exists(root / name)) << name;
        EXPECT_TRUE(Log::Contains("JsonFile: [" + name + "] left by an interrupted write, removed")) << name;
    }
    for (const std::string& name : kept) EXPECT_EQ(Bytes(root / name), "keep") << name;
    EXPECT_TRUE(std::filesystem::is_directory(root / ".folder.tmp-3-4"));
    EXPECT_TRUE(std::filesystem::is_symlink(root / ".link.tmp-5-6"));
    // Two leftovers, two lines: whatever was kept must not be logged either.
    EXPECT_EQ(Log::Recent().size(), leftovers.size());
}

TEST_F(JsonFileTest, ConcurrentWritersNeverLetAReaderSeeAMixedFile) {
    // The two texts differ in letter and length, so a mixed or cut-off read equals neither.
    const std::string a(4096, 'a');
    const std::string b(8192, 'b');
    // The file exists before the threads start, so even the first read must find a whole text.
    std::filesystem::path path = Put("shared.txt", a);
    auto writer = [&](const std::string& text) {
        for (int i = 0; i < 40; ++i) ASSERT_TRUE(JsonFile::WriteText(path, text));
    };
    std::thread first(writer, a);
    std::thread second(writer, b);
    std::vector<std::string> seen;
    // A failed read is stored as "unreadable", which matches neither text and so fails the check
    // below.
    for (int i = 0; i < 200; ++i) seen.push_back(JsonFile::ReadText(path).value_or("unreadable"));
    // Both threads are joined before the folder is listed, since a write in progress may still
    // have its temp file there.
    first.join();
    second.join();

    for (const std::string& text : seen) EXPECT_TRUE(text == a || text == b) << text.substr(0, 32);
    EXPECT_EQ(Entries(), std::vector<std::string>{"shared.txt"});
}

}  // namespace
}  // namespace engine
