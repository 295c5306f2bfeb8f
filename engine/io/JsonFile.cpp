// JsonFile: POSIX file reads and temp-file-plus-rename writes, with nlohmann-json on top.
#include "engine/io/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/RegularFile.h"

namespace engine {

namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Owns one descriptor and closes it on every way out of a function; a negative value means there
// is nothing to close.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : descriptor(fd) {}
    ~FileDescriptor() {
        if (descriptor >= 0) ::close(descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return descriptor; }
    // Closes now so that a failed close (a late write error on some file systems) is seen.
    bool Close() {
        // The member becomes -1 before the close, so the destructor cannot close the same number
        // again after another thread has been given it for a different file.
        return ::close(std::exchange(descriptor, -1)) == 0;
    }

private:
    int descriptor;
};

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string here.
std::string Quoted(const std::filesystem::path& path) {
    std::string quoted(1, '[');
    quoted += path.string();
    quoted += ']';
    return quoted;
}
std::string LastError() { return std::strerror(errno); }

// Reads to the end, giving up once more than `limit` bytes arrived (the file grew meanwhile).
bool ReadAll(int fd, std::size_t limit, std::string& out) {
    char buffer[64 * 1024];
    // The test is `<=` so that a file of exactly `limit` bytes gets one more read, which finds its
    // end. The text can pass the limit by at most one buffer, 64 KiB, and the result is still
    // true: the caller must check the size.
    while (out.size() <= limit) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal arrived before any data; nothing was lost, so the read is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

constexpr std::string_view kTempMark = ".tmp-";

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ".<name>.tmp-<pid>-<n>", as CreateTempBeside names them.
bool IsTempName(std::string_view name) {
    // The last mark counts, as the target's own name may contain one. In ".a.json.tmp-12-0" it is
    // at 7, leaving "12-0" to split into 12 and 0. A mark before 2 means no name stands between
    // the dot and the mark, as in ".tmp-1-2".
    const std::size_t mark = name.rfind(kTempMark);
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) return false;
    const std::string_view numbers = name.substr(mark + kTempMark.size());
    const std::size_t dash = numbers.find('-');
    return dash != std::string_view::npos && AllDigits(numbers.substr(0, dash)) && AllDigits(numbers.substr(dash + 1));
}

// A name no other writer uses: the process id tells processes apart, the counter threads.
int CreateTempBeside(const std::filesystem::path& target, std::filesystem::path& tempPath) {
    static std::atomic<unsigned> counter{0};
    // Only a name already taken is worth another try, for instance a leftover of an earlier
    // process with the same id. Each try uses the next counter value; other errors return at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name(1, '.');
        name += target.filename().string();
        name += std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // The temp file shares the target's folder because rename cannot move a file across file
        // systems.
        tempPath = target.parent_path() / name;
        // O_EXCL makes the open fail on an existing file instead of writing into it. The process's
        // umask narrows the 0666.
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Without this the rename itself may be lost on a crash even though the data reached the disk.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Done as far as possible: the new file is already in place, so a failure here does not turn
    // the write into a failed one.
    if (fd.Get() >= 0) ::fsync(fd.Get());
}
}  // namespace

void JsonFile::Report(std::string message, std::string* error) {
    if (error) {
        *error = std::move(message);
        return;
    }
    Log::Warning("JsonFile: " + message);
}

std::optional<std::string> JsonFile::ReadText(const std::filesystem::path& path, std::string* error) {
    if (error) error->clear();
    // Non-blocking so that a FIFO at the path cannot hang the caller before the type check.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        // ENOTDIR means that a part of the path before the last is no folder, so the file cannot
        // exist either.
        bool missing = errno == ENOENT || errno == ENOTDIR;
        Report(Quoted(path) + (missing ? " not found" : " cannot be read: " + LastError()), error);
        return std::nullopt;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0) {
        Report(Quoted(path) + " cannot be read: " + LastError(), error);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        Report(Quoted(path) + (S_ISDIR(info.st_mode) ? " is a folder" : " is not a regular file"), error);
        return std::nullopt;
    }
    // Used twice: for the size the file system reports, and for the bytes actually read, in case
    // the file grew in between. The limit is 67108864 bytes.
    std::string tooLarge = Quoted(path) + " larger than " + std::to_string(kMaxReadBytes) + " bytes";
    if (static_cast<std::size_t>(info.st_size) > kMaxReadBytes) {
        Report(tooLarge, error);
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    if (!ReadAll(fd.Get(), kMaxReadBytes, text)) {
        Report(Quoted(path) + " cannot be read: " + LastError(), error);
        return std::nullopt;
    }
    if (text.size() > kMaxReadBytes) {
        Report(tooLarge, error);
        return std::nullopt;
    }
    return text;
}

bool JsonFile::WriteText(const std::filesystem::path& path, std::string_view text, std::string* error) {
    if (error) error->clear();
    // True for an empty path or one ending in a slash, which leaves no name to rename the temp
    // file to.
    if (path.filename().empty()) {
        Report(Quoted(path) + " is not a file name", error);
        return false;
    }
    std::error_code ec;
    // A bare file name has no parent to create and goes into the current folder; `ec` then stays
    // clear.
    if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        Report(Quoted(path) + " cannot be written: " + ec.message(), error);
        return false;
    }
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());

    std::filesystem::path tempPath;
    FileDescriptor fd(CreateTempBeside(path, tempPath));
    if (fd.Get() < 0) {
        Report(Quoted(path) + " cannot be written: " + LastError(), error);
        return false;
    }
    // The data must be on the disk before the rename. Otherwise a crash could leave the final name
    // on an empty or partial file, with the old text gone.
    bool written = RegularFile::WriteAll(fd.Get(), text) && ::fsync(fd.Get()) == 0;
    // Close stands first so that it runs even when the write has failed.
    written = fd.Close() && written;
    // Reached only when write, sync and close all succeeded; until this line the old file is
    // untouched.
    written = written && ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!written) {
        Report(Quoted(path) + " cannot be written: " + LastError(), error);
        ::unlink(tempPath.c_str());
        return false;
    }
    // Opening an empty path would fail, so a bare file name syncs ".".
    SyncFolder(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path());
    // Invoked only once the new text is in place; the failures above return before it.
    DataFolder::written.Invoke();
    return true;
}

void JsonFile::RemoveLeftovers(const std::filesystem::path& folder) {
    std::error_code ec;
    // With `ec` passed, a folder that is missing or cannot be opened gives an empty range instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // is_regular_file follows links, so links need a test of their own to be left alone.
        if (!IsTempName(name) || !entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        if (std::filesystem::remove(entry.path(), ec))
            Log::Warning("JsonFile: [" + Log::Excerpt(name) + "] left by an interrupted write, removed");
    }
}

std::optional<nlohmann::json> JsonFile::ReadJson(const std::filesystem::path& path, std::string* error) {
    std::optional<std::string> text = ReadText(path, error);
    if (!text) return std::nullopt;
    try {
        // A file that cannot be read and one that is not JSON both give nothing; only the error
        // line tells them apart.
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // what() opens with "[json.exception.parse_error.101] "; the rest names line and column.
        std::string_view detail = e.what();
        std::size_t start = detail.find("] ");
        if (start != std::string_view::npos) detail.remove_prefix(start + 2);
        Report(Quoted(path) + " not JSON: " + std::string(detail), error);
    }
    return std::nullopt;
}

bool JsonFile::WriteJson(const std::filesystem::path& path, const nlohmann::json& json, int indent,
                         std::string* error) {
    std::string text;
    try {
        // The whole text is built before WriteText is called, so a value that cannot be dumped
        // leaves the existing file as it was.
        text = json.dump(indent) + "\n";
    } catch (const nlohmann::json::type_error& e) {
        // Raised for strings that are not valid UTF-8; writing them would give an unreadable file.
        Report(Quoted(path) + " not written: " + e.what(), error);
        return false;
    }
    return WriteText(path, text, error);
}

}  // namespace engine
