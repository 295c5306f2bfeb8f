// RegularFile: the path is opened without following a link and without waiting on a pipe, and what
// was opened is checked again before anything is written, so nothing swapped in meanwhile is written.
#include "engine/io/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string here.
std::string Named(const std::filesystem::path& file) {
    std::string named(1, '[');
    named += file.string();
    named += ']';
    return named;
}

// What is found at the path when it is no regular file.
std::string NotRegular(const std::filesystem::path& file, mode_t mode) {
    if (S_ISLNK(mode)) return Named(file) + " is a link; only a regular file is written";
    if (S_ISDIR(mode)) return Named(file) + " is a folder";
    return Named(file) + " is not a regular file";
}

// Why the open failed; a link, folder or pipe found here was put there after the look.
std::string OpenFailure(const std::filesystem::path& file, int error) {
    switch (error) {
        case ELOOP: return NotRegular(file, S_IFLNK);
        case EISDIR: return NotRegular(file, S_IFDIR);
        case ENXIO: return NotRegular(file, S_IFIFO);
        case ENOENT: return Named(file) + ": its folder does not exist";
        default: return Named(file) + " cannot be written: " + std::strerror(error);
    }
}

}  // namespace

bool RegularFile::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool RegularFile::Write(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    // Looked at first, so that a device is not even opened (opening some has effects of its own).
    struct stat found {};
    if (::lstat(file.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
        error = NotRegular(file, found.st_mode);
        return false;
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = OpenFailure(file, errno);
        return false;
    }
    struct stat info {};
    bool written = ::fstat(fd, &info) == 0;
    if (written && !S_ISREG(info.st_mode)) {
        error = NotRegular(file, info.st_mode);
        ::close(fd);
        return false;
    }
    written = written && ::ftruncate(fd, 0) == 0 && WriteAll(fd, bytes);
    const int writeError = errno;
    written = ::close(fd) == 0 && written;
    if (!written) error = Named(file) + " cannot be written: " + std::strerror(writeError);
    return written;
}

}  // namespace engine
