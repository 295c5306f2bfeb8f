// MappedFile: POSIX mmap of a whole file, private and read-only.
#include "engine/io/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::optional<MappedFile> Refuse(const std::filesystem::path& file, const std::string& why) {
    Log::Warning("MappedFile: [" + file.string() + "] " + why);
    return std::nullopt;
}

}  // namespace

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return Refuse(file, std::string("could not be opened: ") + std::strerror(errno));
    struct stat status {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // Zero stands for both "not regular" and "empty". In either case mmap, which refuses a length
    // of 0, is not called.
    const auto length = regular ? static_cast<std::size_t>(status.st_size) : 0;
    void* mapped = length > 0 ? ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    // Saved at once, because the close that follows may overwrite errno before the message is
    // built.
    const int mapError = errno;
    ::close(descriptor);  // the mapping keeps the file's pages reachable on its own
    // Tested before the length, which is also 0 for a folder or device and would give the wrong
    // reason.
    if (!regular) return Refuse(file, "is not a regular file");
    if (length == 0) return Refuse(file, "is empty");
    if (mapped == MAP_FAILED) return Refuse(file, std::string("could not be mapped: ") + std::strerror(mapError));
    return MappedFile(static_cast<const unsigned char*>(mapped), length);
}

// The source is left with null and 0, so its destructor unmaps nothing and the pages are released
// once.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : start(std::exchange(other.start, nullptr)), size(std::exchange(other.size, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this, moving an object onto itself would unmap the very pages it is meant to keep.
    if (this == &other) return *this;
    Unmap();
    start = std::exchange(other.start, nullptr);
    size = std::exchange(other.size, 0);
    return *this;
}

MappedFile::~MappedFile() { Unmap(); }

void MappedFile::Unmap() {
    if (start != nullptr) ::munmap(const_cast<unsigned char*>(start), size);
    // Clearing both makes a second call harmless and leaves Bytes() empty instead of pointing at
    // unmapped pages.
    start = nullptr;
    size = 0;
}

}  // namespace engine
