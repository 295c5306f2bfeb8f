// The driver's line protocol: what it refuses and how, added commands, and the read-answer loop.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/driver/Driver.h"
#include "engine/driver/DriverError.h"

using namespace engine;

namespace {

// Feeds request lines to the driver along two paths. Handle takes one line and returns its reply,
// which is how the table of bad lines and the added commands are checked. Run reads a whole stream
// and writes one reply per line until the input ends, the output fails or the app has quit;
// RunLines wraps it and parses what came out, so the number of replies shows how many lines were
// answered. Several tests register commands of their own to control what a handler returns, throws
// or does to the app.
class DriverProtocol : public ::testing::Test {
protected:
    Application app;
    // Declared after app, so the current driver is looked up once the Application has been
    // constructed.
    Driver& driver = Driver::Current();

    std::vector<Driver::Reply> RunLines(const std::string& input) {
        std::istringstream in(input);
        std::ostringstream out;
        driver.Run(in, out);
        std::vector<Driver::Reply> replies;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) replies.push_back(Driver::Reply::parse(line));
        return replies;
    }
};

struct BadLine {
    std::string line;
    std::string error;  // a fragment the reply's error must carry
};
// Found by GoogleTest through argument-dependent lookup, so a failing case is shown by its request
// line.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }

class DriverBadLine : public DriverProtocol, public ::testing::WithParamInterface<BadLine> {};

TEST_P(DriverBadLine, IsAnsweredWithAnErrorThatSaysWhy) {
    const Driver::Reply reply = driver.Handle(GetParam().line);
    EXPECT_EQ(reply["ok"], false);
    ASSERT_TRUE(reply["error"].is_string());
    // A fragment is enough, because some messages go on with details from the JSON parser.
    EXPECT_NE(reply["error"].get<std::string>().find(GetParam().error), std::string::npos) << reply["error"];
    // Replies are told apart by newlines, so one inside an error would split a reply in two.
    EXPECT_EQ(Driver::Serialize(reply).find('\n'), std::string::npos);
}

// The rows move from text that won't parse, through requests of the wrong shape, to bad arguments.
// 1e999 is too large for a double, so the parser itself refuses it and the reply says "not JSON",
// while 1e9 parses and is refused for the number of frames it needs. 18446744073709551615 is 2^64
// - 1, which fits an unsigned 64-bit integer but not a signed one, and must not slip through as a
// wrapped value.
INSTANTIATE_TEST_SUITE_P(
    Lines, DriverBadLine,
    ::testing::Values(
        BadLine{"", "not JSON"}, BadLine{"hello", "not JSON"}, BadLine{R"({"cmd":"scene")", "not JSON"},
        BadLine{"[1,2]", "not a JSON object"}, BadLine{R"("scene")", "not a JSON object"},
        BadLine{"{}", "missing \"cmd\""}, BadLine{R"({"cmd":5})", "\"cmd\" must be a string"},
        BadLine{R"({"cmd":"fly"})", "unknown command \"fly\""},
        BadLine{R"({"cmd":"advance"})", "advance: missing \"seconds\""},
        BadLine{R"({"cmd":"advance","seconds":"1"})", "advance: \"seconds\" must be a number"},
        BadLine{R"({"cmd":"advance","seconds":-1})", "advance: \"seconds\" must not be negative"},
        BadLine{R"({"cmd":"advance","seconds":1,"dt":0})", "advance: \"dt\" must be above 0"},
        BadLine{R"({"cmd":"advance","seconds":1e9})", "more than 1000000 frames"},
        BadLine{R"({"cmd":"advance","seconds":1e999})", "not JSON: [json.exception.out_of_range.406] number overflow"},
        BadLine{R"({"cmd":"frames","count":2.5})", "frames: \"count\" must be a whole number"},
        BadLine{R"({"cmd":"frames","count":-1})", "frames: \"count\" must be a whole number from 0"},
        BadLine{R"({"cmd":"frames","count":18446744073709551615})", "\"count\" must be a whole number"},
        BadLine{R"({"cmd":"store.get"})", "store.get: missing \"key\""},
        BadLine{R"({"cmd":"store.get","key":null})", "store.get: \"key\" must be a string"},
        BadLine{R"({"cmd":"screenshot","file":"a.png"})", "screenshot: this run draws no frames"},
        BadLine{R"({"cmd":"screenshot"})", "screenshot: missing \"file\""},
        // Bad UTF-8 ends up quoted in the parser's message; the reply must still be written.
        BadLine{"{\"cmd\":\"\xff\"}", "not JSON"}));

TEST_F(DriverProtocol, AnAddedCommandAnswersItsFieldsAfterOk) {
    // The handler returns just its own fields; the driver puts "ok" in front of them.
    driver.Register("echo", [](const DriverRequest& r) { return Driver::Reply{{"said", r.String("text")}}; });
    const Driver::Reply reply = driver.Handle(R"({"cmd":"echo","text":"hi"})");
    EXPECT_EQ(Driver::Serialize(reply), R"({"ok":true,"said":"hi"})");
}

TEST_F(DriverProtocol, AnAddedCommandThatThrowsIsAnErrorReplyNamingIt) {
    // The return type is spelled out because a lambda that just throws would be deduced to return
    // void. A DriverError's text follows the command name directly, while another exception gets
    // "failed:" in between, as the next handler shows.
    driver.Register("refuse", [](const DriverRequest&) -> Driver::Reply { throw DriverError("not now"); });
    driver.Register("break", [](const DriverRequest&) -> Driver::Reply { throw std::out_of_range("index 7"); });
    EXPECT_EQ(driver.Handle(R"({"cmd":"refuse"})")["error"], "refuse: not now");
    EXPECT_EQ(driver.Handle(R"({"cmd":"break"})")["error"], "break: failed: index 7");
}

TEST_F(DriverProtocol, EveryLineGetsOneReplyAndQuitStopsReadingTheRest) {
    // The first line ends in \r\n, and the carriage return must not spoil the parse. Four lines go
    // in and three replies come out, since nothing after the quit is answered.
    const auto replies = RunLines("{\"cmd\":\"scene\"}\r\nnot json\n{\"cmd\":\"quit\"}\n{\"cmd\":\"scene\"}\n");
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0]["ok"], true);
    EXPECT_EQ(replies[1]["ok"], false);
    EXPECT_EQ(replies[2]["ok"], true);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(DriverProtocol, TheEndOfTheInputQuitsTheApp) {
    const auto replies = RunLines(R"({"cmd":"frames","count":2})");  // last line without a newline
    ASSERT_EQ(replies.size(), 1u);
    // This fixture runs no load frame, so two frames end at number 2.
    EXPECT_EQ(replies[0]["frame"], 2);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(DriverProtocol, AnOutputThatCanNoLongerBeWrittenQuitsTheApp) {
    int runs = 0;
    driver.Register("count", [&runs](const DriverRequest&) -> Driver::Reply {
        ++runs;
        // A null reply stands for success with no extra fields.
        return nullptr;
    });
    std::istringstream in("{\"cmd\":\"count\"}\n{\"cmd\":\"count\"}\n");
    // A stream without a buffer is in a bad state from the start, so writing the first reply
    // fails.
    std::ostream closed(nullptr);
    driver.Run(in, closed);
    // The first command has run before its reply can fail; the second must not run.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(DriverProtocol, AnOverlongLineIsRefusedAndTheNextOneIsStillAnswered) {
    // The padding alone is as long as the limit, so the line exceeds it. It is otherwise a valid
    // request, which leaves its length as the one reason to refuse it.
    const std::string huge = "{\"cmd\":\"scene\",\"pad\":\"" + std::string(Driver::kMaxLineBytes, 'x') + "\"}";
    const auto replies = RunLines(huge + "\n{\"cmd\":\"scene\"}\n");
    // Two replies mean the rest of the long line was skipped up to its newline, not read as
    // further requests.
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_NE(replies[0]["error"].get<std::string>().find("line longer than"), std::string::npos);
    EXPECT_EQ(replies[1]["ok"], true);
}

TEST_F(DriverProtocol, AQuitFromTheGameEndsTheLoopAfterTheReplyInFlight) {
    driver.Register("leave", [this](const DriverRequest&) -> Driver::Reply {
        // Quits from inside the handler: this command's own reply must still be written, and the
        // line after it goes unanswered.
        app.Quit();
        return nullptr;
    });
    const auto replies = RunLines("{\"cmd\":\"leave\"}\n{\"cmd\":\"scene\"}\n");
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["ok"], true);
}

}  // namespace
