// GameRun: a fixture for end-to-end runs that speak the automation interface: a fresh data folder,
// a headless game started with extra options, replies checked as they come, and the log lines
// and service calls of the run gathered as they are taken, so a test asks what happened so far.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClosedPort.h"
#include "DriverProcess.h"
#include "TempFolder.h"

namespace e2e {

class GameRun : public ::testing::Test {
protected:
    using json = nlohmann::json;

    // A new run in the same folder; what the last one logged and called is forgotten.
    void Start(std::vector<std::string> extra = {}) {
        lines.clear();
        calls.clear();
        std::vector<std::string> args = {"--driver", "--headless", "--data-dir", folder.path.string(), "--seed", "5",
                                         "--country-host", ClosedLoopbackHost()};
        args.insert(args.end(), extra.begin(), extra.end());
        game = std::make_unique<DriverProcess>(args, folder.Stderr());
    }
    void Quit() {
        EXPECT_EQ(game->Send(R"({"cmd":"quit"})")["ok"], true);
        EXPECT_EQ(game->Wait(), 0);
        game.reset();
    }
    // A file in the run's folder, for options that take one.
    std::string File(const std::string& name, const std::string& text) const {
        const auto path = folder.path / name;
        std::ofstream(path) << text;
        return path.string();
    }

    // The reply, which must be ok.
    json Send(const json& request) {
        const json reply = game->Send(request.dump());
        EXPECT_EQ(reply.value("ok", false), true) << request.dump() << " -> " << reply.dump() << "\n" << folder.StderrText();
        return reply;
    }
    // The reply, which must be an error.
    std::string Refused(const json& request) {
        const json reply = game->Send(request.dump());
        EXPECT_EQ(reply.value("ok", true), false) << request.dump() << " -> " << reply.dump();
        return reply.value("error", std::string());
    }
    double Advance(double seconds, double dt = 0.05) {
        return Send({{"cmd", "advance"}, {"seconds", seconds}, {"dt", dt}})["time"].get<double>();
    }
    std::string Scene() { return Send({{"cmd", "scene"}})["scene"]; }
    void Click(const std::string& handler, const std::string& text = "") {
        json request = {{"cmd", "click"}, {"handler", handler}};
        if (!text.empty()) request["text"] = text;
        Send(request);
        Advance(0.4);  // a page's or a panel's slide
    }
    bool HasButton(const std::string& handler) {
        const json reply = Send({{"cmd", "buttons"}});
        for (const json& button : reply["buttons"])
            for (const json& name : button["handlers"])
                if (name == handler) return true;
        return false;
    }
    // Past the start-up (not asked for consent) and the loading scene, with the cover lifted.
    void ReachGame() {
        for (int i = 0; i < 200 && Scene() != "Game"; ++i) Advance(0.1);
        ASSERT_EQ(Scene(), "Game") << folder.StderrText();
        Advance(1.5);
    }

    // --- what the run did so far -------------------------------------------------------------
    const std::vector<std::string>& Lines() {
        const json reply = Send({{"cmd", "log"}});
        for (const json& line : reply["lines"]) lines.push_back(line);
        return lines;
    }
    int CountLogged(const std::string& fragment) {
        const auto& all = Lines();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }
    bool Logged(const std::string& fragment) { return CountLogged(fragment) > 0; }
    // The calls to `service` (every service's when empty; of one name, when given) so far, oldest first.
    std::vector<json> Calls(const std::string& service, const std::string& call = "") {
        const json reply = Send({{"cmd", "services"}});
        for (const json& c : reply["calls"]) calls.push_back(c);
        std::vector<json> found;
        for (const json& c : calls)
            if ((service.empty() || c.value("service", "") == service) && (call.empty() || c.value("call", "") == call))
                found.push_back(c);
        return found;
    }
    std::vector<std::string> AnalyticsEvents() {
        std::vector<std::string> names;
        for (const json& c : Calls("analytics", "LogEvent")) names.push_back(c["name"]);
        return names;
    }

    TempFolder folder;
    std::unique_ptr<DriverProcess> game;

private:
    std::vector<std::string> lines;
    std::vector<json> calls;
};

}  // namespace e2e
