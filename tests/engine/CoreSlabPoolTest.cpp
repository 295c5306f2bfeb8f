// The pool that nodes and components are made from: blocks never overlap, and what one holds
// survives the others coming and going.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/core/SlabPool.h"

using namespace engine;

namespace {

struct Block {
    unsigned char* memory;
    std::size_t size;
    unsigned char fill;
};

void Make(std::vector<Block>& blocks, std::size_t size, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto fill = static_cast<unsigned char>(blocks.size() % 251 + 1);
        auto* memory = static_cast<unsigned char*>(SlabPool::Allocate(size));
        std::memset(memory, fill, size);
        blocks.push_back({memory, size, fill});
    }
}

bool Intact(const Block& block) {
    for (std::size_t i = 0; i < block.size; ++i)
        if (block.memory[i] != block.fill) return false;
    return true;
}

}  // namespace

TEST(SlabPool, BlocksOfEverySizeKeepTheirBytesWhileOthersComeAndGo) {
    // Sizes of one grain and of several, enough of them to fill more than a slab, and too large to pool.
    for (const std::size_t size : {std::size_t{8}, std::size_t{24}, std::size_t{200}, std::size_t{1024}, std::size_t{4000}}) {
        std::vector<Block> blocks;
        Make(blocks, size, 400);
        std::vector<Block> kept;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (i % 3 == 0)
                SlabPool::Release(blocks[i].memory, size);
            else
                kept.push_back(blocks[i]);
        }
        Make(kept, size, 300);
        for (const Block& block : kept) EXPECT_TRUE(Intact(block)) << "size " << size;
        for (const Block& block : kept) SlabPool::Release(block.memory, size);
    }
}
