// XdgOpenBackend: starts the opener with an argument array (no shell sees the URL) and reaps it.
#include "engine/platform/XdgOpenBackend.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {
class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* Get() { return &actions; }

private:
    posix_spawn_file_actions_t actions;
};

// The child's exit is collected off the frame thread: the opener may wait for the browser.
void ReapInBackground(pid_t child) {
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}
}  // namespace

std::unique_ptr<OpenUrlBackend> OpenUrlBackend::System() { return std::make_unique<XdgOpenBackend>(); }

XdgOpenBackend::XdgOpenBackend(std::string program) : program(std::move(program)) {}

bool XdgOpenBackend::Open(const std::string& url) {
    SpawnActions actions;
    // Standard output belongs to the automation interface; the opener must not write into it.
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string programArg = program;
    std::string urlArg = url;
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t child = 0;
    int result = posix_spawnp(&child, program.c_str(), actions.Get(), nullptr, argv, environ);
    if (result != 0) {
        Log::Warning("OpenUrl: could not start " + program + ": " + std::strerror(result));
        return false;
    }
    ReapInBackground(child);
    return true;
}

}  // namespace engine
