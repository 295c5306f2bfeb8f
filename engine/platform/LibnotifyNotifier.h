// LibnotifyNotifier: desktop notifications through libnotify, for windowed runs. Show only queues
// the notice: one worker thread of its own opens the library and hands each notice to the
// notification daemon, since a daemon that is slow to answer must not hold up the frame loop.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/LibnotifyLibrary.h"
#include "engine/platform/NotifierBackend.h"

namespace engine {

class LibnotifyNotifier : public NotifierBackend {
public:
    explicit LibnotifyNotifier(std::string appName, std::string file = LibnotifyLibrary::kFile);
    // Notices still queued are dropped; the worker ends after the one it may be showing.
    ~LibnotifyNotifier() override;
    LibnotifyNotifier(const LibnotifyNotifier&) = delete;
    LibnotifyNotifier& operator=(const LibnotifyNotifier&) = delete;

    void Show(const Notice& notice) override;

private:
    struct Queue;  // shared with the worker, which may outlive this object by one notice

    std::shared_ptr<Queue> queue;
};

}  // namespace engine
