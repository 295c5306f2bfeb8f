// MappedFile: a whole file mapped read-only, so large read-mostly data (fonts) costs only the pages
// that are touched instead of a copy made at start-up.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

class MappedFile {
public:
    // Empty when the file cannot be opened, is empty or cannot be mapped; the reason is logged.
    static std::optional<MappedFile> Open(const std::filesystem::path& file);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const unsigned char> Bytes() const { return {start, size}; }

private:
    MappedFile(const unsigned char* mapped, std::size_t length) : start(mapped), size(length) {}
    void Unmap();

    const unsigned char* start = nullptr;
    std::size_t size = 0;
};

}  // namespace engine
