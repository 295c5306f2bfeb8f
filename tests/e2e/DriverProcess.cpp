// DriverProcess: posix_spawn with pipes, reads guarded by poll, and a reaped child in every case.
#include "DriverProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <utility>

// Runs the game binary as a child process and exchanges lines with it over two pipes. Send writes
// a line, then takes one line from the buffer that Fill tops up from the child's stdout; Wait
// closes the input, drains the output and reaps the child. A positive pid marks a child still to
// be reaped, which is what the destructor goes by.
extern char** environ;

namespace e2e {

namespace {
// The posix_spawn family returns the error number itself instead of setting errno, so the result
// goes straight to strerror.
void Check(int result, const char* what) {
    if (result != 0) throw std::runtime_error(std::string(what) + ": " + std::strerror(result));
}

std::string Describe(const std::vector<std::string>& args) {
    std::string text = SKYROUTES_BINARY;
    for (const auto& arg : args) text += " " + arg;
    return text;
}
}  // namespace

DriverProcess::DriverProcess(const std::vector<std::string>& args, const std::filesystem::path& stderrFile) {
    // A write to a process that died must fail the test, not kill the test runner.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");

    posix_spawn_file_actions_t actions;
    Check(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Appending lets successive runs in one test share the file without wiping earlier messages.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);

    std::vector<std::string> argvStrings{SKYROUTES_BINARY};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once argvStrings is complete, since a growing vector would move the
    // strings.
    for (auto& arg : argvStrings) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const int spawned = posix_spawn(&pid, SKYROUTES_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // If the parent kept its copy of this end, reading would never reach the end of the output
    // after the child exits.
    close(out[1]);
    toChild = in[1];
    fromChild = out[0];
    if (spawned != 0) {
        pid = -1;
        Check(spawned, ("posix_spawn " + Describe(args)).c_str());
    }
}

DriverProcess::~DriverProcess() {
    CloseInput();
    if (fromChild >= 0) close(fromChild);
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void DriverProcess::CloseInput() {
    if (toChild < 0) return;
    close(toChild);
    toChild = -1;
}

DriverProcess::Read DriverProcess::Fill() {
    pollfd ready{fromChild, POLLIN, 0};
    if (poll(&ready, 1, kPatienceMs) <= 0) return Read::Timeout;
    char chunk[4096];
    const ssize_t got = read(fromChild, chunk, sizeof chunk);
    if (got <= 0) return Read::End;
    buffer.append(chunk, static_cast<std::size_t>(got));
    return Read::Data;
}

bool DriverProcess::ReadLine(std::string& line) {
    std::size_t newline;
    while ((newline = buffer.find('\n')) == std::string::npos)
        if (Fill() != Read::Data) return false;
    // With "ab", a newline and "cd" buffered, newline is 2: line becomes "ab", three characters
    // are erased and "cd" stays for the next call.
    line = buffer.substr(0, newline);
    buffer.erase(0, newline + 1);
    return true;
}

nlohmann::json DriverProcess::Send(const std::string& line) {
    const std::string framed = line + "\n";
    for (std::size_t sent = 0; sent < framed.size();) {
        const ssize_t wrote = write(toChild, framed.data() + sent, framed.size() - sent);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) throw std::runtime_error("the process no longer reads its input (sending " + line + ")");
        sent += static_cast<std::size_t>(wrote);
    }
    std::string reply;
    if (!ReadLine(reply)) throw std::runtime_error("no reply to " + line);
    return nlohmann::json::parse(reply);
}

int DriverProcess::Wait() {
    CloseInput();
    // Stdout is drained before waitpid, because a child blocked on a full pipe would never exit.
    Read read;
    while ((read = Fill()) == Read::Data) {
    }
    remaining = std::exchange(buffer, {});
    // Still running with stdout open: the destructor kills it.
    if (read == Read::Timeout) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // Keeps the destructor from signalling a pid the system may have given to another process.
    pid = -1;
    // A child ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int DriverProcess::RunToExit(const std::vector<std::string>& args, const std::filesystem::path& stderrFile,
                             std::string* out) {
    DriverProcess process(args, stderrFile);
    const int code = process.Wait();
    if (out) *out = process.RemainingOutput();
    return code;
}

}  // namespace e2e
