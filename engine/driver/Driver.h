// Driver: the automation interface. It reads one JSON object a line ({"cmd":"advance",...}) and
// answers each with one JSON object line, {"ok":true,...} or {"ok":false,"error":"..."}. The engine's
// commands are built in; other layers add their own with Register. It is an engine service, so
// there is one per Application.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/driver/DriverRequest.h"

namespace engine {

class Driver : public Service {
public:
    // Longer lines are refused unread, so a runaway client cannot exhaust memory.
    static constexpr std::size_t kMaxLineBytes = 1u << 20;

    // Replies keep their fields in the order written, "ok" first.
    using Reply = nlohmann::ordered_json;
    // Returns the reply's fields (an object, or null for none); throws DriverError to refuse.
    using Handler = std::function<Reply(const DriverRequest&)>;
    // Writes a PNG of the current frame to `file`; false with `error` set when it cannot.
    using ScreenshotProvider = std::function<bool(const std::filesystem::path& file, std::string& error)>;

    Driver();
    // Built-in commands hold on to their driver.
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    static Driver& Current();

    // Adds a command, or replaces the one of that name.
    void Register(std::string name, Handler handler);
    bool Has(std::string_view name) const;

    // The reply to one request line.
    Reply Handle(std::string_view line);
    // Answers lines from `in` on `out` (flushed after each) until "quit", a quit from elsewhere, the
    // end of the input or a failed write, which quit too. The app has quit when this returns.
    void Run(std::istream& in, std::ostream& out);

    void SetScreenshotProvider(ScreenshotProvider provider) { screenshotProvider = std::move(provider); }
    const ScreenshotProvider& GetScreenshotProvider() const { return screenshotProvider; }

    // One reply as its line (without the newline); bad UTF-8 in texts is replaced, never thrown.
    static std::string Serialize(const Reply& reply);
    static Reply Error(std::string_view message);

private:
    enum class LineRead { Line, TooLong, End };
    static LineRead ReadLine(std::istream& in, std::string& line);
    Reply Dispatch(const nlohmann::json& body);
    void RegisterBuiltIns();

    std::map<std::string, Handler, std::less<>> commands;
    ScreenshotProvider screenshotProvider;
};

}  // namespace engine
