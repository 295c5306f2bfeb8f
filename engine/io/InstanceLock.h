// InstanceLock: one running copy of the game per data folder. A second copy on the same folder
// would read the store while the first writes it, and what it then saved would be lost or would
// bury the first's. The lock is an advisory one (flock) on a file in the folder: the kernel drops
// it when its process ends, however it ends, so a copy that was killed never blocks the next.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class InstanceLock {
public:
    static constexpr const char* kFileName = "skyroutes.lock";

    enum class State {
        Held,            // this process holds the folder
        HeldElsewhere,   // another process holds it
        Unavailable,     // no lock could be taken at all (`Reason` says why); nothing is known
    };

    // Tries once to take the lock of `folder`. In a folder that cannot be written to, an existing
    // lock file is opened for reading, else the folder itself is locked.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State GetState() const { return state; }
    const std::string& Reason() const { return reason; }

private:
    int fd = -1;
    State state = State::Unavailable;
    std::string reason;
};

}  // namespace engine
