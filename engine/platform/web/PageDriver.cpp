// PageDriver: the exported entry point, the attach switch and the answer it hands lines to.
#include "engine/platform/web/PageDriver.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {

// Passes a command line from the page to the installed answer and returns its reply as a C string.
// The answer sits in a function-local static, empty until SetAnswer fills it. The reply is a
// static as well, so the returned pointer outlives the call.
PageDriver::Answer& PageDriver::CurrentAnswer() {
    static Answer answer;
    return answer;
}

void PageDriver::SetAnswer(Answer answer) { CurrentAnswer() = std::move(answer); }

bool PageDriver::MovesTime(const std::string& line) {
    // With exceptions switched off, malformed JSON gives a discarded value, which is not an
    // object.
    const nlohmann::json request = nlohmann::json::parse(line, nullptr, false);
    if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string()) return false;
    const std::string& command = request["cmd"].get_ref<const std::string&>();
    return command == "advance" || command == "frames";
}

const char* HandlePageCommand(const char* line) {
    static std::string reply;
    const std::string text = line ? line : "";
    const PageDriver::Answer& answer = PageDriver::CurrentAnswer();
    if (!answer) {
        reply = R"({"ok":false,"error":"the game is not running"})";
        return reply.c_str();
    }
    // Set before the answer runs, and never cleared here.
    if (!PageDriver::attached) PageDriver::attached = PageDriver::MovesTime(text);
    reply = answer(text);
    return reply.c_str();
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE const char* SkyroutesCommand(const char* line) { return engine::HandlePageCommand(line); }
