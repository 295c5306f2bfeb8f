// ServiceCalls: the in-memory record of service calls and its services.jsonl copy.
#include "engine/io/ServiceCalls.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace engine {

ServiceCalls::State& ServiceCalls::state() {
    static State s;
    return s;
}

void ServiceCalls::Record(nlohmann::json call) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    Append(s, call);
    s.recent.push_back(std::move(call));
    if (s.recent.size() > kMaxKept) s.recent.pop_front();
}

std::vector<nlohmann::json> ServiceCalls::TakeRecent() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::vector<nlohmann::json> calls(std::make_move_iterator(s.recent.begin()),
                                      std::make_move_iterator(s.recent.end()));
    s.recent.clear();
    return calls;
}

// Opened per call: calls are few, and the file then follows a data folder chosen (or emptied) later.
void ServiceCalls::Append(State& s, const nlohmann::json& call) {
    const std::filesystem::path target = DataFolder::Join(kFileName);
    std::ofstream file(target, std::ios::app);
    // A service name from outside may carry bad UTF-8; the line must still be written.
    file << call.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    if (file.good()) return;
    if (!s.warned)
        Log::Warning("ServiceCalls: [" + target.string() + "] cannot be written, calls are kept in memory only");
    s.warned = true;
}

}  // namespace engine
