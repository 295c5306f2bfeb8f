// InstanceLock: the lock file is opened once and locked without waiting; it is never removed, so
// that two starts cannot each lock a file of their own under the same name.
#include "engine/io/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

int OpenLockTarget(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / InstanceLock::kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A read-only or full folder: flock needs no write access to what it locks.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    fd = OpenLockTarget(folder);
    if (fd < 0) {
        reason = std::strerror(errno);
        return;
    }
    int result = 0;
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        state = State::Held;
        return;
    }
    state = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    reason = std::strerror(errno);
    ::close(fd);
    fd = -1;
}

InstanceLock::~InstanceLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace engine
