// LifeTable: where every live scene object is registered, one slot each, so a `Ref<T>` is a slot
// number and the generation that held it: following a handle reads one entry of a dense table
// instead of a separately allocated block, and a handle kept past its object reads as stale.
// Scene objects live on the main thread, and so does the table.
#pragma once

#include <cstdint>

namespace engine {

class Object;

struct LifeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no object

    bool operator==(const LifeId&) const = default;
};

class LifeTable {
public:
    static LifeId Register(Object& object);
    // The slot's object goes; its generation moves on, so every handle to it reads as null.
    static void Unregister(LifeId id);

    static Object* Find(LifeId id) {
        if (id.generation == 0) return nullptr;
        const Entry& entry = chunks[id.slot >> kChunkBits][id.slot & kChunkMask];
        return entry.generation == id.generation ? entry.object : nullptr;
    }

private:
    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = 0;  // while free: the next free slot, or kNoSlot
    };

    static constexpr std::uint32_t kChunkBits = 12;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    static constexpr std::uint32_t kChunkMask = kChunkSize - 1;
    static constexpr std::uint32_t kMaxChunks = 1u << 12;  // 16.7 million objects alive at once
    static constexpr std::uint32_t kNoSlot = ~0u;

    static Entry& At(std::uint32_t slot) { return chunks[slot >> kChunkBits][slot & kChunkMask]; }

    // Plain arrays, constant-initialised: objects made during static initialisation find the
    // table ready, and chunks never move, so an entry's address stays put as the table grows.
    static inline Entry* chunks[kMaxChunks] = {};
    static inline std::uint32_t slotCount = 0;
    static inline std::uint32_t firstFree = kNoSlot;
};

}  // namespace engine
