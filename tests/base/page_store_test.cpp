#include "base/objects/page_store.h"

#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define OV_CHECKS_ADDRESSES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OV_CHECKS_ADDRESSES 1
#endif
#endif

#include "win32/virtual_memory.h"

// The store commits pieces through this, which a test can make fail.
namespace {
bool commitsFail = false;
void* failedCommit = nullptr;
std::vector<void*> commits;
}  // namespace

extern "C" void* __real__Z12VirtualAllocPvmjj(void* address, size_t size, DWORD allocationType, DWORD protection);

extern "C" void* __wrap__Z12VirtualAllocPvmjj(void* address, size_t size, DWORD allocationType, DWORD protection) {
    if (address && commitsFail) {
        failedCommit = address;
        return nullptr;
    }
    if (address)
        commits.push_back(address);
    return __real__Z12VirtualAllocPvmjj(address, size, allocationType, protection);
}

namespace {

using page_store::kPieceSize;
using page_store::kRegionSize;

struct TakenBlock {
    unsigned char* memory;
    size_t size;
    unsigned char mark;
};

// Blocks of every size lie on their size and keep their bytes while others come and go in any order; once all are
// back, the store holds no more than one empty region.
TEST(PageStore, BlocksStayApartAndRegionsGoBack) {
    const size_t before = page_store::RegionsHeld();
    std::mt19937 random(7);
    std::vector<TakenBlock> blocks;
    for (int step = 0; step < 3000; ++step) {
        if (!blocks.empty() && random() % 5 < 2) {
            const size_t at = random() % blocks.size();
            const TakenBlock block = blocks[at];
            for (size_t offset = 0; offset < block.size; offset += 4093)
                ASSERT_EQ(block.memory[offset], block.mark);
            ASSERT_EQ(block.memory[block.size - 1], block.mark);
            page_store::Give(block.memory, block.size);
            blocks[at] = blocks.back();
            blocks.pop_back();
            continue;
        }
        // Mostly single pieces, as the pools take them, and now and then a larger run.
        const size_t size = random() % 8 == 0 ? kPieceSize << random() % 6 : kPieceSize;
        auto* memory = static_cast<unsigned char*>(page_store::Take(size));
        ASSERT_EQ(reinterpret_cast<uintptr_t>(memory) % size, 0u);
        const auto mark = static_cast<unsigned char>(step);
        std::memset(memory, mark, size);
        blocks.push_back({memory, size, mark});
    }
    EXPECT_GT(page_store::RegionsHeld(), before);
    for (const TakenBlock& block : blocks) {
        ASSERT_EQ(block.memory[0], block.mark);
        page_store::Give(block.memory, block.size);
    }
    EXPECT_LE(page_store::RegionsHeld(), before + 1);
    EXPECT_LE(page_store::EmptyRegionsHeld(), 1u);
}

// What one pool gives back serves the next taker, whatever size it takes, before the store asks for more.
TEST(PageStore, WhatOneGivesBackTheNextTakes) {
    constexpr size_t kPieces = 2 * kRegionSize / kPieceSize;
    std::vector<void*> pieces;
    for (size_t index = 0; index < kPieces; ++index)
        pieces.push_back(page_store::Take(kPieceSize));
    const size_t held = page_store::RegionsHeld();
    for (void* piece : pieces)
        page_store::Give(piece, kPieceSize);
    for (void*& piece : pieces)
        piece = page_store::Take(kPieceSize);
    EXPECT_EQ(page_store::RegionsHeld(), held);
    for (void* piece : pieces)
        page_store::Give(piece, kPieceSize);

    void* region = page_store::Take(kRegionSize);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(region) % kRegionSize, 0u);
    EXPECT_LE(page_store::RegionsHeld(), held);
    std::memset(region, 1, kRegionSize);
    page_store::Give(region, kRegionSize);
}

// True once the store has that many regions waiting. The thread that touches them runs beside the test, which waits
// for it without counting on how soon it is done.
bool BecomeReady(size_t count) {
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (page_store::RegionsReady() < count) {
        if (std::chrono::steady_clock::now() > giveUpAt)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// While RegionsAhead lives, regions wait for the takers, who find them whole; one inside another shares its thread,
// and what waits when the outer one goes is given back.
TEST(PageStore, RegionsAheadWaitForTheTakersAndGoBackAfter) {
    std::vector<TakenBlock> blocks;
    const size_t before = page_store::RegionsHeld();
    {
        const page_store::RegionsAhead ahead;
        {
            const page_store::RegionsAhead inner;
            ASSERT_TRUE(BecomeReady(2));
        }
        ASSERT_EQ(page_store::RegionsReady(), 2u);
        for (int count = 0; count < 8; ++count) {
            auto* memory = static_cast<unsigned char*>(page_store::Take(kRegionSize));
            ASSERT_EQ(reinterpret_cast<uintptr_t>(memory) % kRegionSize, 0u);
            std::memset(memory, count + 1, kRegionSize);
            blocks.push_back({memory, kRegionSize, static_cast<unsigned char>(count + 1)});
        }
        ASSERT_TRUE(BecomeReady(1));
    }
    EXPECT_EQ(page_store::RegionsReady(), 0u);
    for (const TakenBlock& block : blocks) {
        ASSERT_EQ(block.memory[0], block.mark);
        ASSERT_EQ(block.memory[block.size - 1], block.mark);
        page_store::Give(block.memory, block.size);
    }
    EXPECT_LE(page_store::RegionsHeld(), before + 1);
}

// A piece whose pages could not be committed is free again, and is committed when it is next taken, not handed out as
// if its pages had been kept.
TEST(PageStore, APieceThatFailedToCommitIsCommittedWhenTakenAgain) {
    // A new region's pieces have no pages kept, so the first of them is committed.
    std::vector<void*> blocks{page_store::Take(kRegionSize)};
    commitsFail = true;
    EXPECT_THROW(blocks.push_back(page_store::Take(kPieceSize)), std::bad_alloc);
    commitsFail = false;
    ASSERT_NE(failedCommit, nullptr);
    commits.clear();
    while (blocks.back() != failedCommit && blocks.size() < 1000)
        blocks.push_back(page_store::Take(kPieceSize));
    ASSERT_EQ(blocks.back(), failedCommit);
    EXPECT_NE(std::ranges::find(commits, failedCommit), commits.end());
    std::memset(blocks.back(), 1, kPieceSize);
    page_store::Give(blocks.front(), kRegionSize);
    for (size_t at = 1; at < blocks.size(); ++at)
        page_store::Give(blocks[at], kPieceSize);
}

// The address checker marks what is given back. Regions given back to the system must not keep those marks, or
// whatever is mapped there next, such as a library that is loaded later, faults when it is read.
TEST(PageStore, GivesRegionsBackWithoutItsMarks) {
#ifdef OV_CHECKS_ADDRESSES
    std::vector<char*> regions;
    for (int count = 0; count < 3; ++count)
        regions.push_back(static_cast<char*>(page_store::Take(kRegionSize)));
    for (char* region : regions) {
        ASSERT_EQ(__asan_region_is_poisoned(region, kRegionSize), nullptr);
        page_store::Give(region, kRegionSize);
    }
    // One empty region may be kept for the next taker; the others went back.
    size_t clean = 0;
    for (char* region : regions)
        clean += __asan_region_is_poisoned(region, kRegionSize) == nullptr;
    EXPECT_GE(clean, 2u);
#else
    GTEST_SKIP() << "only the address checker marks memory";
#endif
}

}  // namespace
