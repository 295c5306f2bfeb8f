// Notifier: a run without a desktop records each notice in the outside-service log, and a
// libnotify that cannot be opened is said once in the log and never fails the caller, also when
// the notices go to it through the desktop notifier's worker thread.
#include "engine/platform/Notifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/ServiceCalls.h"
#include "engine/platform/LibnotifyLibrary.h"
#include "engine/platform/LibnotifyNotifier.h"

namespace engine {
namespace {

class RecordsNotice : public NotifierBackend {
public:
    void Show(const Notice& notice) override { shown.push_back(notice.title); }
    std::vector<std::string> shown;
};

constexpr const char* kMissingSaid = "Notifier: [libnotify-absent.so.0] could not be loaded";

long TimesSaid(const std::vector<std::string>& lines) {
    return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(kMissingSaid) != std::string::npos &&
               line.find("desktop notifications are not shown") != std::string::npos;
    });
}

std::vector<nlohmann::json> NotifierCalls() {
    std::vector<nlohmann::json> found;
    for (nlohmann::json& call : ServiceCalls::TakeRecent())
        if (call.value("service", "") == "notifier") found.push_back(std::move(call));
    return found;
}

TEST(Notifier, WithoutADesktopEachNoticeIsRecordedAndABackendSetAsideGivesTheRecordBack) {
    ServiceCalls::TakeRecent();
    Notifier::Show({"2 planes landed: 68 coins waiting", ""});
    std::vector<nlohmann::json> calls = NotifierCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["call"], "Show");
    EXPECT_EQ(calls[0]["title"], "2 planes landed: 68 coins waiting");
    EXPECT_EQ(calls[0]["body"], "");

    auto replacement = std::make_unique<RecordsNotice>();
    RecordsNotice& desktop = *replacement;
    Notifier::SetBackend(std::move(replacement));
    Notifier::Show({"1 plane landed: 34 coins waiting", ""});
    EXPECT_EQ(desktop.shown, std::vector<std::string>{"1 plane landed: 34 coins waiting"});
    EXPECT_TRUE(NotifierCalls().empty());

    Notifier::SetBackend(nullptr);
    Notifier::Show({"1 plane landed: 34 coins waiting", ""});
    EXPECT_EQ(NotifierCalls().size(), 1u);
}

TEST(Notifier, ALibnotifyThatCannotBeOpenedIsSaidOnceAndEveryNoticeIsRefused) {
    Log::SetEchoToStderr(false);
    Log::ClearRecent();
    LibnotifyLibrary library("Skyroutes", "libnotify-absent.so.0");
    EXPECT_FALSE(library.Show({"1 plane landed: 34 coins waiting", ""}));
    EXPECT_FALSE(library.Show({"2 planes landed: 68 coins waiting", ""}));
    const std::vector<std::string> lines = Log::Recent();
    Log::SetEchoToStderr(true);
    EXPECT_EQ(TimesSaid(lines), 1);
}

// The frame loop only queues; the worker takes the notices, and the notifier may go while it does.
TEST(LibnotifyNotifierThread, NoticesQueuedFromTheFrameLoopReachTheWorkerWhichSaysOnceThatTheLibraryIsMissing) {
    Log::SetEchoToStderr(false);
    Log::ClearRecent();
    {
        LibnotifyNotifier notifier("Skyroutes", "libnotify-absent.so.0");
        for (int i = 0; i < 5; ++i) notifier.Show({std::to_string(i + 1) + " planes landed: 68 coins waiting", ""});
        // A thread of its own: no driven clock reaches it, so its line is waited for, a while at most.
        for (int i = 0; i < 1000 && !Log::Contains(kMissingSaid); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        notifier.Show({"1 plane landed: 34 coins waiting", ""});
    }
    const std::vector<std::string> lines = Log::Recent();
    Log::SetEchoToStderr(true);
    EXPECT_EQ(TimesSaid(lines), 1);
}

}  // namespace
}  // namespace engine
