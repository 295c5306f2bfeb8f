// SyncCalls: the stand-ins find the C library's functions with dlsym(RTLD_NEXT); the SQLite library
// reaches them too, since the executable's definitions come first in the lookup. Paths come from
// /proc/self/fd while the descriptor is still open.
#include "SyncCalls.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine::test {

namespace {

std::mutex mutex;
std::atomic<bool> recording{false};
// Hands out a bare reference and does no locking, so callers must hold the mutex.
std::vector<SyncCall>& Calls() {
    static std::vector<SyncCall> calls;
    return calls;
}

std::string PathOf(int fd) {
    char buffer[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink adds no terminating zero, so the string is built from the returned length; an error
    // gives an empty path.
    const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

void Note(SyncCall call) {
    if (!recording) return;
    std::lock_guard lock(mutex);
    Calls().push_back(std::move(call));
}

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

using SyncFunction = int (*)(int);

int Sync(const char* name, SyncFunction next, int fd) {
    const std::string path = recording ? PathOf(fd) : std::string();
    const int result = next(fd);
    // Noted only after the call returns, so the entry carries its outcome.
    Note({name, path, "", result == 0});
    return result;
}

}  // namespace

SyncCalls::SyncCalls() {
    std::lock_guard lock(mutex);
    Calls().clear();
    recording = true;
}

SyncCalls::~SyncCalls() { recording = false; }

std::vector<SyncCall> SyncCalls::Taken() const {
    std::lock_guard lock(mutex);
    return Calls();
}

}  // namespace engine::test

extern "C" int fsync(int fd) {
    // Static, so dlsym runs only on the first call.
    static const auto next = engine::test::Next<engine::test::SyncFunction>("fsync");
    return engine::test::Sync("fsync", next, fd);
}

extern "C" int fdatasync(int fd) {
    static const auto next = engine::test::Next<engine::test::SyncFunction>("fdatasync");
    return engine::test::Sync("fdatasync", next, fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    using Fn = int (*)(const char*, const char*);
    static const Fn next = engine::test::Next<Fn>("rename");
    const int result = next(from, to);
    engine::test::Note({"rename", from, to, result == 0});
    return result;
}
