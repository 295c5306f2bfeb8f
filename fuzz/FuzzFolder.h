// FuzzFolder: a private temp folder for one fuzzing process, emptied before each input so that no
// run sees files an earlier input left behind, and removed when the process ends.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace fuzz {

class FuzzFolder {
public:
    explicit FuzzFolder(const std::string& name)
        : root(std::filesystem::temp_directory_path() / ("skyroutes-fuzz-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root);
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& Path() const { return root; }

    void Clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(root)) std::filesystem::remove_all(entry.path());
    }

    // The input written as it came; a folder that cannot take it is a broken machine, not a finding.
    static void Write(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path root;
};

// The log stays off the console, which would slow every run, unless SKYROUTES_FUZZ_LOG is set to
// read what one input did.
inline void QuietLog() { engine::Log::SetEchoToStderr(std::getenv("SKYROUTES_FUZZ_LOG") != nullptr); }

// A broken promise of the code under test: libFuzzer reports the abort with the input.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace fuzz
