/*
 * Hands out slots for live objects, reusing the last one freed before growing the table, which
 * gains a chunk of 4096 entries at a time.
 */
#include "engine/core/LifeTable.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

LifeId LifeTable::Register(Object& object) {
    std::uint32_t slot = firstFree;
    if (slot != kNoSlot) {
        firstFree = At(slot).nextFree;
    } else {
        if (slotCount == kChunkSize * kMaxChunks) {
            std::fputs("LifeTable: more scene objects alive than the table holds\n", stderr);
            std::abort();
        }
        if ((slotCount & kChunkMask) == 0) chunks[slotCount >> kChunkBits] = new Entry[kChunkSize];
        slot = slotCount++;
    }
    Entry& entry = At(slot);
    // A new slot's first object gets generation 1, freeing moves it to 2, and the next object gets
    // 3. Zero is skipped on wrap-around because Find reads it as no object.
    if (++entry.generation == 0) entry.generation = 1;
    entry.object = &object;
    return {slot, entry.generation};
}

void LifeTable::Unregister(LifeId id) {
    Entry& entry = At(id.slot);
    if (entry.generation != id.generation) return;
    entry.object = nullptr;
    if (++entry.generation == 0) entry.generation = 1;
    entry.nextFree = firstFree;
    firstFree = id.slot;
}

}  // namespace engine
