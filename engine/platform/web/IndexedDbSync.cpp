// IndexedDbSync: FS.syncfs towards IndexedDB, one at a time, with one more queued behind it.
// Module.skyroutesSync is null while nothing is being copied (the page tests wait for that).
#include "engine/platform/web/IndexedDbSync.h"

#include <emscripten/emscripten.h>

#include "engine/io/DataFolder.h"

namespace engine {

namespace {
EM_JS(void, SyncToIndexedDb, (), {
    if (Module.skyroutesSync) {
        Module.skyroutesSync.again = true;
        return;
    }
    Module.skyroutesSync = { again: false };
    const copy = function() {
        FS.syncfs(false, function(error) {
            if (error) err("Warning: DataFolder: the saved game could not be copied to IndexedDB (" + error + ")");
            if (Module.skyroutesSync.again) {
                Module.skyroutesSync.again = false;
                copy();
            } else {
                Module.skyroutesSync = null;
            }
        });
    };
    copy();
});
}  // namespace

IndexedDbSync::IndexedDbSync() { writtenListener = DataFolder::written.Add([] { Flush(); }); }

IndexedDbSync::~IndexedDbSync() { DataFolder::written.Remove(writtenListener); }

void IndexedDbSync::Flush() { SyncToIndexedDb(); }

}  // namespace engine
