// RefusedWrites: a data folder that refuses what the game writes, as a player's can: read-only, or
// on a full disk. Tests run as root in CI, which writes through any permission bits, so the
// read-only folder also drops the calling thread's power to override them; the full disk is a
// file size limit of 0 for the process, under which a write past a file's end fails as on a full
// disk (EFBIG, the signal that would end the process ignored). Each lasts as long as it lives.
#pragma once

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace engine::test {

// While it lives, this thread's writes obey permission bits even as root. Only the calling
// thread's capabilities change, and they come back when it goes.
class PermissionBitsApply {
public:
    PermissionBitsApply() {
        if (syscall(SYS_capget, &header, saved) != 0) return;
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        lowered[0].effective &= ~(1u << CAP_DAC_READ_SEARCH);
        changed = syscall(SYS_capset, &header, lowered) == 0;
    }
    ~PermissionBitsApply() {
        if (changed) syscall(SYS_capset, &header, saved);
    }
    PermissionBitsApply(const PermissionBitsApply&) = delete;
    PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool changed = false;
};

// Whether `folder` really takes no new file: a test of refused writes means nothing otherwise.
inline bool RefusesFiles(const std::filesystem::path& folder) {
    std::ofstream probe(folder / "probe");
    const bool refused = !(probe << "x").flush();
    probe.close();
    std::error_code ec;
    std::filesystem::remove(folder / "probe", ec);
    return refused;
}

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder(folder) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::permissions(entry.path(), kWrite, std::filesystem::perm_options::remove);
        std::filesystem::permissions(folder, kWrite, std::filesystem::perm_options::remove);
        bits.emplace();
    }
    ~ReadOnlyFolder() {
        bits.reset();
        std::error_code ec;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ec);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool Refuses() const { return RefusesFiles(folder); }

private:
    static constexpr std::filesystem::perms kWrite =
        std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write;
    std::filesystem::path folder;
    std::optional<PermissionBitsApply> bits;
};

class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& folder) : folder(folder) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previous = signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, previous);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    bool Refuses() const { return RefusesFiles(folder); }

private:
    std::filesystem::path folder;
    rlimit saved{};
    sighandler_t previous = SIG_DFL;
};

}  // namespace engine::test
