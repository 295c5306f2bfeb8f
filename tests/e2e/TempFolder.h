// TempFolder: a fresh data folder per end-to-end test, removed afterwards; the game's stderr is
// kept in it for failure messages.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace e2e {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path;
    TempFolder() {
        static std::atomic<int> counter{0};
        path = fs::temp_directory_path() /
               ("skyroutes-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path Stderr() const { return path / "stderr.txt"; }
    std::string StderrText() const {
        std::ifstream in(Stderr());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace e2e
