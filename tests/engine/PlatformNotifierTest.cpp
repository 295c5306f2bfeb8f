// Notifier: a run without a desktop records each notice in the outside-service log, and a
// libnotify that cannot be opened is said once in the log and never fails the caller.
#include "engine/platform/Notifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/ServiceCalls.h"
#include "engine/platform/LibnotifyLibrary.h"

namespace engine {
namespace {

class RecordsNotice : public NotifierBackend {
public:
    void Show(const Notice& notice) override { shown.push_back(notice.title); }
    std::vector<std::string> shown;
};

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
    const auto said = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Notifier: [libnotify-absent.so.0] could not be loaded") != std::string::npos &&
               line.find("desktop notifications are not shown") != std::string::npos;
    });
    EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace engine
