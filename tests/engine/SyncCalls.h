// SyncCalls: what the code under test asks of the disk's durability, recorded in order while a
// recorder lives: every fsync and fdatasync (with the path of the file or folder synced) and every
// rename. The test binary stands in for the C library's three functions and hands each call on to
// it, so nothing changes for the code but that it is watched.
#pragma once

#include <string>
#include <vector>

namespace engine::test {

struct SyncCall {
    std::string call;  // "fsync", "fdatasync" or "rename"
    std::string path;  // the file or folder synced, or the name renamed from
    std::string to;    // rename only: the new name
    bool ok = true;
};

class SyncCalls {
public:
    // Records from now on; only one recorder at a time.
    SyncCalls();
    ~SyncCalls();
    SyncCalls(const SyncCalls&) = delete;
    SyncCalls& operator=(const SyncCalls&) = delete;

    std::vector<SyncCall> Taken() const;
};

}  // namespace engine::test
