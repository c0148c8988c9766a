#include "parser/html/node_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Block {
    void* address;
    size_t size;
};

std::vector<Block> Fill(html::BlockPool& pool, size_t count) {
    std::vector<Block> blocks;
    for (size_t i = 0; i < count; ++i) {
        const size_t size = 16 + (i % 5) * 24;
        blocks.push_back({pool.Allocate(size), size});
        std::memset(blocks.back().address, 0xA5, size);
    }
    return blocks;
}

TEST(BlockPool, GivesChunksBackOnceReleasedBlocksEmptyThem) {
    html::BlockPool pool;
    std::vector<Block> blocks = Fill(pool, 20000);
    // Blocks freed before the release wait in the free lists, and must not be counted twice.
    for (size_t i = 0; i < blocks.size(); i += 7)
        pool.Free(blocks[i].address, blocks[i].size);
    const size_t chunks = pool.ChunksHeld();
    ASSERT_GT(chunks, 3u);

    pool.ReleaseAsFreed();
    for (size_t i = 0; i < blocks.size() / 2; ++i) {
        if (i % 7 != 0)
            pool.Free(blocks[i].address, blocks[i].size);
    }
    const size_t halfway = pool.ChunksHeld();
    EXPECT_LT(halfway, chunks);
    EXPECT_GT(halfway, 1u);

    // What is cut after the release is counted too, and the chunk being cut from stays.
    const std::vector<Block> later = Fill(pool, 3000);
    for (size_t i = blocks.size() / 2; i < blocks.size(); ++i) {
        if (i % 7 != 0)
            pool.Free(blocks[i].address, blocks[i].size);
    }
    for (const Block& block : later)
        pool.Free(block.address, block.size);
    EXPECT_EQ(pool.ChunksHeld(), 1u);
}

}  // namespace
