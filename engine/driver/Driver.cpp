// Driver: parsing of request lines, the command table and the read-answer loop.
#include "engine/driver/Driver.h"

#include <exception>
#include <istream>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/driver/DriverError.h"
#include "engine/driver/DriverFrameCommands.h"
#include "engine/driver/DriverOutputCommands.h"
#include "engine/driver/DriverStoreCommands.h"
#include "engine/driver/DriverUiCommands.h"

namespace engine {

Driver::Driver() { RegisterBuiltIns(); }

Driver& Driver::Current() { return Application::Current().GetService<Driver>(); }

void Driver::RegisterBuiltIns() {
    DriverFrameCommands::Register(*this);
    DriverUiCommands::Register(*this);
    DriverStoreCommands::Register(*this);
    DriverOutputCommands::Register(*this);
}

// Registering a name again replaces its handler, built-in ones included.
void Driver::Register(std::string name, Handler handler) { commands[std::move(name)] = std::move(handler); }

bool Driver::Has(std::string_view name) const { return commands.find(name) != commands.end(); }

Driver::Reply Driver::Error(std::string_view message) {
    Reply reply;
    reply["ok"] = false;
    reply["error"] = std::string(message);
    return reply;
}

std::string Driver::Serialize(const Reply& reply) {
    // An indent of -1 keeps the reply on one line, as the line-based output needs; invalid UTF-8
    // is replaced instead of throwing.
    return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}

// Checks the shape of the request first, so Dispatch can count on an object with a string "cmd".
// Bad input is answered with an error reply.
Driver::Reply Driver::Handle(std::string_view line) {
    nlohmann::json body;
    try {
        body = nlohmann::json::parse(line);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number out of range
        return Error(std::string("not JSON: ") + e.what());
    }
    if (!body.is_object()) return Error("not a JSON object");
    auto cmd = body.find("cmd");
    if (cmd == body.end()) return Error("missing \"cmd\"");
    if (!cmd->is_string()) return Error("\"cmd\" must be a string");
    return Dispatch(body);
}

Driver::Reply Driver::Dispatch(const nlohmann::json& body) {
    const DriverRequest request(body);
    auto command = commands.find(request.Command());
    if (command == commands.end()) return Error("unknown command \"" + request.Command() + "\"");
    Reply fields;
    try {
        fields = command->second(request);
    } catch (const DriverError& e) {
        // A DriverError gives its message as it is; other exceptions are marked "failed:" below.
        return Error(request.Command() + ": " + e.what());
    } catch (const std::exception& e) {
        return Error(request.Command() + ": failed: " + e.what());
    }
    Reply reply;
    reply["ok"] = true;
    // A handler that returns null gets a bare "ok" reply. Fields are merged last, so a handler's
    // own "ok" would replace the one above.
    if (fields.is_object()) reply.update(fields);
    return reply;
}

Driver::LineRead Driver::ReadLine(std::istream& in, std::string& line) {
    line.clear();
    bool tooLong = false;
    bool any = false;
    for (char c; in.get(c);) {
        any = true;
        if (c == '\n') break;
        // An overlong line is still read up to its newline, with the excess dropped, so the next
        // read starts at a new request and not in the middle of this one.
        if (line.size() < kMaxLineBytes)
            line.push_back(c);
        else
            tooLong = true;
    }
    // Only a read that gets no character at all is the end: a last line without a newline still
    // counts, and a blank line comes back as an empty Line.
    if (!any) return LineRead::End;
    // Accepts lines that end in CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return tooLong ? LineRead::TooLong : LineRead::Line;
}

void Driver::Run(std::istream& in, std::ostream& out) {
    Application& app = Application::Current();
    std::string line;
    // Checked between requests, so a command that asks to quit still gets its reply.
    while (!app.QuitRequested()) {
        const LineRead read = ReadLine(in, line);
        if (read == LineRead::End) {
            Log::Info("Driver: input closed, quitting");
            app.Quit();
            return;
        }
        const Reply reply = read == LineRead::TooLong
                                ? Error("line longer than " + std::to_string(kMaxLineBytes) + " bytes")
                                : Handle(line);
        // Flushed each time, so a client waiting on a pipe gets its answer before the next read
        // blocks.
        out << Serialize(reply) << '\n' << std::flush;
        if (!out) {
            Log::Warning("Driver: output closed, quitting");
            app.Quit();
            return;
        }
    }
}

}  // namespace engine
