// SlabPool: the memory of nodes and components, carved from large slabs in the order they are
// made, one pool per size. The frame walks them in the order they were made, so that walk reads
// neighbouring memory instead of blocks scattered among every string and vector the heap holds.
// Scene objects live on the main thread, and so does the pool. Under AddressSanitizer a free
// block is poisoned, so a use after free is still caught.
#pragma once

#include <cstddef>

namespace engine {

class SlabPool {
public:
    static void* Allocate(std::size_t size);
    // `size` is the one the object was made with.
    static void Release(void* memory, std::size_t size);
};

}  // namespace engine
