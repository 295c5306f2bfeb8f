// PageDriver: the exported entry point on the engine's Driver.
#include "engine/platform/web/PageDriver.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/driver/Driver.h"

namespace engine {

bool PageDriver::MovesTime(const char* line) {
    const nlohmann::json request = nlohmann::json::parse(line ? line : "", nullptr, false);
    if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string()) return false;
    const std::string& command = request["cmd"].get_ref<const std::string&>();
    return command == "advance" || command == "frames";
}

const char* HandlePageCommand(const char* line) {
    static std::string reply;
    if (!PageDriver::attached) PageDriver::attached = PageDriver::MovesTime(line);
    reply = Driver::Serialize(Driver::Current().Handle(line ? line : ""));
    return reply.c_str();
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE const char* SkyroutesCommand(const char* line) { return engine::HandlePageCommand(line); }
