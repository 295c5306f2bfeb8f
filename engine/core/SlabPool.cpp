#include "engine/core/SlabPool.h"

#include <array>
#include <new>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKYROUTES_POOL_POISONS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SKYROUTES_POOL_POISONS 1
#endif
#ifdef SKYROUTES_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargestPooled = 1024;  // rarer, larger objects come from the heap
constexpr std::size_t kSlabBytes = 64 * 1024;

// Free blocks of one size: those given back (the newest freed is reused first), then the untouched
// rest of the newest slab. Slabs stay for the life of the process.
struct SizePool {
    void* freed = nullptr;  // a freed block holds the next freed one
    char* next = nullptr;
    char* end = nullptr;
    std::vector<char*> slabs;
};

using Pools = std::array<SizePool, kLargestPooled / kGrain + 1>;

Pools& AllPools() {
    static auto* pools = new Pools();  // never destroyed: objects may go during static teardown
    return *pools;
}

std::size_t Rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

void Poison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t size) {
#ifdef SKYROUTES_POOL_POISONS
    ASAN_POISON_MEMORY_REGION(memory, size);
#endif
}

void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t size) {
#ifdef SKYROUTES_POOL_POISONS
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
#endif
}

char* NewSlab(SizePool& pool, std::size_t block) {
    const std::size_t bytes = kSlabBytes / block * block;
    char* slab = static_cast<char*>(::operator new(bytes));
    Poison(slab, bytes);
    pool.slabs.push_back(slab);
    pool.end = slab + bytes;
    return slab;
}

}  // namespace

void* SlabPool::Allocate(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    const std::size_t block = Rounded(size);
    SizePool& pool = AllPools()[block / kGrain];
    void* memory = pool.freed;
    if (memory) {
        Unpoison(memory, block);
        pool.freed = *static_cast<void**>(memory);
    } else {
        if (static_cast<std::size_t>(pool.end - pool.next) < block) pool.next = NewSlab(pool, block);
        memory = pool.next;
        pool.next += block;
        Unpoison(memory, block);
    }
    return memory;
}

void SlabPool::Release(void* memory, std::size_t size) {
    if (!memory) return;
    if (size > kLargestPooled) {
        ::operator delete(memory);
        return;
    }
    const std::size_t block = Rounded(size);
    SizePool& pool = AllPools()[block / kGrain];
    *static_cast<void**>(memory) = pool.freed;
    pool.freed = memory;
    Poison(memory, block);
}

}  // namespace engine
