// IndexedDbSync: the page's data folder (/data) is an in-memory copy of one kept in IndexedDB
// (IDBFS), read in before the game starts (index.html). Every store commit and every JSON file
// written (DataFolder::written) copies it back; a copy asked for while one runs is made once the
// running one ends, so the last write always reaches IndexedDB. A store commit on pause covers
// the page being hidden or closed.
#pragma once

#include "engine/core/Event.h"

namespace engine {

class IndexedDbSync {
public:
    IndexedDbSync();
    ~IndexedDbSync();
    IndexedDbSync(const IndexedDbSync&) = delete;
    IndexedDbSync& operator=(const IndexedDbSync&) = delete;

    // Copies the folder to IndexedDB (now, or after the copy under way).
    static void Flush();

private:
    ListenerId writtenListener = 0;
};

}  // namespace engine
