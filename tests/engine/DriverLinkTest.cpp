// Tests of DriverLink: request lines read on its own thread from a pipe and answered on the main
// thread, in order, through the Driver. The test waits on the link's wake-up, not on a timer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/driver/Driver.h"
#include "engine/driver/DriverLink.h"

namespace engine {
namespace {

class DriverLinkThread : public ::testing::Test {
protected:
    // A guard against a hung reader, not a measure of speed.
    static constexpr std::chrono::seconds kPatience{30};

    DriverLinkThread() {
        if (pipe(fds) != 0) ADD_FAILURE() << "no pipe";
    }
    ~DriverLinkThread() override {
        link.reset();
        if (fds[1] >= 0) close(fds[1]);
        close(fds[0]);
    }

    void Connect() {
        link = std::make_unique<DriverLink>(fds[0], out, [this] {
            std::lock_guard lock(mutex);
            ++wakes;
            woken.notify_all();
        });
    }
    void Write(const std::string& text) { ASSERT_EQ(write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    void CloseInput() {
        close(fds[1]);
        fds[1] = -1;
    }
    // The reply lines written so far.
    std::vector<nlohmann::json> Replies() const {
        std::vector<nlohmann::json> replies;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) replies.push_back(nlohmann::json::parse(line));
        return replies;
    }
    // Runs posted work until the reader has posted `count` times in all.
    void AnswerUntilWoken(int count) {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(woken.wait_for(lock, kPatience, [&] { return wakes >= count; }));
        lock.unlock();
        MainThread::Drain();
    }

    Application app;
    int fds[2] = {-1, -1};
    std::ostringstream out;
    std::unique_ptr<DriverLink> link;
    std::mutex mutex;
    std::condition_variable woken;
    int wakes = 0;
};

TEST_F(DriverLinkThread, LinesAreAnsweredInOrderOnTheMainThreadAndAFrameRunsThere) {
    Connect();
    Write("{\"cmd\":\"frames\",\"count\":2}\r\n{\"cmd\":\"nope\"}\nnot json\n");
    AnswerUntilWoken(3);
    const std::vector<nlohmann::json> replies = Replies();
    ASSERT_EQ(replies.size(), 3u) << out.str();
    EXPECT_EQ(replies[0].value("frame", -1), 2);
    EXPECT_EQ(replies[1].value("error", ""), "unknown command \"nope\"");
    EXPECT_TRUE(replies[2].value("error", std::string()).starts_with("not JSON")) << replies[2];
}

// Writes a request from inside a frame and waits until the reader has handed it over, so the
// next frame's drain meets it while the request that runs these frames is still being answered.
class MidFrameRequest : public Component {
public:
    std::function<void()> send;
    void Update() override {
        if (send) std::exchange(send, nullptr)();
    }
};

TEST_F(DriverLinkThread, ALineArrivingDuringARequestsFramesIsAnsweredAfterIt) {
    Connect();
    MidFrameRequest& probe = app.Scenes().ActiveScene().CreateNode("probe").AddComponent<MidFrameRequest>();
    probe.send = [this] {
        Write("{\"cmd\":\"scene\"}\n");
        std::unique_lock lock(mutex);
        ASSERT_TRUE(woken.wait_for(lock, kPatience, [&] { return wakes >= 2; }));
    };
    Write("{\"cmd\":\"frames\",\"count\":3}\n");
    AnswerUntilWoken(1);
    const std::vector<nlohmann::json> replies = Replies();
    ASSERT_EQ(replies.size(), 2u) << out.str();
    EXPECT_EQ(replies[0].value("frame", -1), 3);
    EXPECT_TRUE(replies[1].contains("scene")) << replies[1];
}

TEST_F(DriverLinkThread, TheEndOfTheInputQuitsAfterALastLineWithoutItsNewline) {
    Connect();
    Write("{\"cmd\":\"scene\"}");
    CloseInput();
    AnswerUntilWoken(2);
    const std::vector<nlohmann::json> replies = Replies();
    ASSERT_EQ(replies.size(), 1u) << out.str();
    EXPECT_TRUE(replies[0].contains("scene")) << replies[0];
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(DriverLinkThread, AnOverlongLineIsRefusedAndTheNextOneAnswered) {
    Connect();
    Write(std::string(Driver::kMaxLineBytes + 10, 'x') + "\n{\"cmd\":\"scene\"}\n");
    AnswerUntilWoken(2);
    const std::vector<nlohmann::json> replies = Replies();
    ASSERT_EQ(replies.size(), 2u) << out.str();
    EXPECT_EQ(replies[0].value("error", ""), "line longer than " + std::to_string(Driver::kMaxLineBytes) + " bytes");
    EXPECT_TRUE(replies[1].contains("scene")) << replies[1];
}

TEST_F(DriverLinkThread, RequestsAfterAQuitAreNotAnswered) {
    Connect();
    Write("{\"cmd\":\"quit\"}\n{\"cmd\":\"scene\"}\n");
    AnswerUntilWoken(2);
    EXPECT_EQ(out.str(), "{\"ok\":true}\n");
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(DriverLinkThread, WorkLeftAfterTheLinkIsGoneAnswersNothing) {
    Connect();
    Write("{\"cmd\":\"scene\"}\n");
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(woken.wait_for(lock, kPatience, [&] { return wakes >= 1; }));
    }
    link.reset();
    MainThread::Drain();
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace engine
