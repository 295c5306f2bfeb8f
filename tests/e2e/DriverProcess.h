// DriverProcess: the real skyroutes executable started for a test, its stdin and stdout on pipes
// and its stderr in a file, so a test speaks the automation interface to it line by line.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

class DriverProcess {
public:
    // How long a reply or an exit may take before the test gives up on the process. A guard
    // against a hung run, not a measure of speed.
    static constexpr int kPatienceMs = 60'000;

    // Starts the binary (no shell) with these arguments after the program name.
    DriverProcess(const std::vector<std::string>& args, const std::filesystem::path& stderrFile);
    // Kills and reaps a process that is still running.
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // Writes one line and parses the reply line; throws std::runtime_error when none comes.
    nlohmann::json Send(const std::string& line);
    // Closes stdin, reads what is left of stdout and waits for the exit: the exit code, or 128 plus
    // the signal that ended it.
    int Wait();
    // What stdout carried after the last reply (read by Wait).
    const std::string& RemainingOutput() const { return remaining; }
    pid_t Pid() const { return pid; }

    // A run with stdin closed at once: its exit code, with stdout in *out.
    static int RunToExit(const std::vector<std::string>& args, const std::filesystem::path& stderrFile,
                         std::string* out);

private:
    enum class Read { Data, End, Timeout };
    // The next line of stdout without its newline; false at the end or when patience runs out.
    bool ReadLine(std::string& line);
    // More bytes from stdout into `buffer`.
    Read Fill();
    void CloseInput();

    pid_t pid = -1;
    int toChild = -1;
    int fromChild = -1;
    std::string buffer;
    std::string remaining;
};

}  // namespace e2e
