// OpenUrl: which URLs are handed on, and that xdg-open gets the URL as one untouched argument.
#include "engine/platform/OpenUrl.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/NullOpenUrlBackend.h"
#include "engine/platform/XdgOpenBackend.h"

namespace engine {
namespace {

// Sends URLs through the filter of OpenUrl to a backend that records them, and one through the
// backend that starts a program, here a script in place of xdg-open. The backend, the log and the
// record are shared by the process, so the fixture resets them before each test and gives it a
// temporary folder of its own. The script answers through a named pipe, which lets the test wait
// for a process it has no handle to.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs a writable string, and the folder's
        // name is known only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "skyroutes-openurl-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        Log::SetEchoToStderr(false);
        Log::ClearRecent();
        OpenUrl::SetBackend(std::make_unique<NullOpenUrlBackend>());
        NullOpenUrlBackend::ClearOpened();
    }
    void TearDown() override {
        Log::SetEchoToStderr(true);
        std::filesystem::remove_all(root);
    }

    // Waits (bounded) for one writer to write and close; Linux reports no hang-up before a first writer.
    static std::string ReadFifo(const std::filesystem::path& fifo, int fd) {
        std::string text;
        char buffer[512];
        pollfd waiting{fd, POLLIN, 0};
        // Each wait lasts 10 seconds at most, so a script that never writes fails the test instead
        // of hanging it.
        while (poll(&waiting, 1, 10000) > 0) {
            ssize_t n = read(fd, buffer, sizeof buffer);
            // A read of 0 bytes means that the writer has closed the pipe. EAGAIN only means that
            // nothing is ready yet, so the wait goes on.
            if (n == 0 || (n < 0 && errno != EAGAIN)) break;
            if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
        }
        EXPECT_FALSE(text.empty()) << "nothing arrived through " << fifo;
        return text;
    }

    std::filesystem::path root;
};

TEST_F(OpenUrlTest, OnlyPlainHttpAndHttpsUrlsReachTheBackend) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme matches in either case, but a host must follow the slashes directly. A space, a
    // control character or the bytes C2 A0 of a no-break space refuse the whole URL; nothing is
    // trimmed or escaped to make it fit.
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/path?q=1&x=%20#top", true},
        {"HTTPS://EXAMPLE.COM:8443/", true},
        {"ftp://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {" https://example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"https://example.com/\tx", false},
        {"https://example.com/\x7f", false},
        {"https://ex\xC2\xA0" "ample.com", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(OpenUrl::Open(c.url), c.opens) << c.url;
        if (c.opens) expected.push_back(c.url);
    }
    EXPECT_EQ(NullOpenUrlBackend::Opened(), expected);
    EXPECT_TRUE(Log::Contains("OpenUrl: refused [ftp://example.com/]"));
    // The newline is logged as the text \x0A, so a refused URL cannot break its log line in two.
    EXPECT_TRUE(Log::Contains("OpenUrl: refused [https://example.com/\\x0A]"));
}

TEST_F(OpenUrlTest, XdgOpenGetsTheUrlAsOneArgumentThatNoShellExpands) {
    std::filesystem::path fifo = root / "received";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::path program = root / "fake-xdg-open";
    // The script prints its argument count, a bar and the first argument. The stream is a
    // temporary that closes at the end of this statement, so the script is complete before it is
    // run.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << fifo.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // Without O_NONBLOCK this open would wait for a writer, and the script is started only further
    // down.
    int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Full of characters a shell acts on: both forms of command substitution, quotes, an ampersand
    // and a semicolon. Any expansion would change the text that comes back.
    const std::string url = "https://example.test/a?b=$(touch%20" + (root / "pwned").string() + ")&c='d';e=`id`";

    OpenUrl::SetBackend(std::make_unique<XdgOpenBackend>(program.string()));
    bool started = OpenUrl::Open(url);
    // Put back before the assertions, since a failed ASSERT leaves the test at once.
    OpenUrl::SetBackend(std::make_unique<NullOpenUrlBackend>());

    ASSERT_TRUE(started);
    EXPECT_EQ(ReadFifo(fifo, reader), "1|" + url);
    close(reader);
    EXPECT_FALSE(std::filesystem::exists(root / "pwned"));
}

TEST_F(OpenUrlTest, MissingOpenerIsReportedNotFatal) {
    // Called directly and not through OpenUrl, so the refusal comes from the failed start and not
    // from the URL filter.
    XdgOpenBackend backend((root / "no-such-opener").string());
    EXPECT_FALSE(backend.Open("https://example.com"));
    EXPECT_TRUE(Log::Contains("OpenUrl: could not start "));
}

}  // namespace
}  // namespace engine
