// ServiceCalls: the record of every call the stand-ins of the outside services receive. Each call
// is appended as one JSON line to services.jsonl in the data folder and kept for the driver.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Thread-safe: the services answer from worker threads as well as from the frame loop.
class ServiceCalls {
public:
    static constexpr std::size_t kMaxKept = 4096;
    static constexpr const char* kFileName = "services.jsonl";

    static void Record(nlohmann::json call);
    // Calls recorded since the last take, oldest first (at most the last kMaxKept).
    static std::vector<nlohmann::json> TakeRecent();

private:
    struct State {
        std::mutex mutex;
        std::deque<nlohmann::json> recent;
        bool warned = false;
    };
    static State& state();
    static void Append(State& s, const nlohmann::json& call);
};

}  // namespace engine
