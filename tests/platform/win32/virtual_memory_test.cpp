/*
 * Allocates, fills, decommits and releases pages, and checks both what the memory contains and
 * which requests are refused. Blocks are filled with a non-zero byte before part of them is given
 * back, so that cleared memory can be told from memory that was merely left alone. A block is
 * released by its start address with size zero, and after that the address is no longer accepted.
 */
#include "win32/virtual_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

TEST(VirtualMemory, GivesZeroedPagesAndTakesEachBackOnce) {
    // The odd 100 bytes reach into a fourth page, whose last requested byte must be usable too.
    constexpr size_t kSize = 3 * 4096 + 100;
    auto* pages = static_cast<unsigned char*>(VirtualAlloc(nullptr, kSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages[0], 0);
    EXPECT_EQ(pages[kSize - 1], 0);
    std::memset(pages, 0x5A, kSize);

    // A release takes the whole block, so any size but zero is refused, and the block stays valid
    // for the next call.
    EXPECT_FALSE(VirtualFree(pages, kSize, MEM_RELEASE));
    EXPECT_TRUE(VirtualFree(pages, 0, MEM_RELEASE));
    EXPECT_FALSE(VirtualFree(pages, 0, MEM_RELEASE));
    EXPECT_FALSE(VirtualFree(nullptr, 0, MEM_RELEASE));
}

// Large pages lie on their own size and take only whole ones.
TEST(VirtualMemory, LargePagesLieOnTheirSize) {
    const size_t large = GetLargePageMinimum();
    ASSERT_GT(large, 0u);
    auto* pages = static_cast<unsigned char*>(
        VirtualAlloc(nullptr, 2 * large, MEM_COMMIT | MEM_RESERVE | MEM_LARGE_PAGES, PAGE_READWRITE));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(pages) % large, 0u);
    EXPECT_EQ(pages[2 * large - 1], 0);
    std::memset(pages, 0x5A, 2 * large);
    EXPECT_TRUE(VirtualFree(pages, 0, MEM_RELEASE));
    // One small page more than a large one is not a whole number of large pages.
    EXPECT_EQ(VirtualAlloc(nullptr, large + 4096, MEM_COMMIT | MEM_RESERVE | MEM_LARGE_PAGES, PAGE_READWRITE), nullptr);
}

// Decommitted pages come back zero-filled once committed again; ranges outside what was given are refused.
TEST(VirtualMemory, DecommittedPagesComeBackCleared) {
    constexpr size_t kPage = 4096;
    auto* pages =
        static_cast<unsigned char*>(VirtualAlloc(nullptr, 4 * kPage, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(pages, nullptr);
    std::memset(pages, 0x5A, 4 * kPage);
    // Only the middle two of four pages go. The bytes on either side of the edges, checked below,
    // show that the outer pages keep their contents.
    EXPECT_TRUE(VirtualFree(pages + kPage, 2 * kPage, MEM_DECOMMIT));
    EXPECT_EQ(VirtualAlloc(pages + kPage, 2 * kPage, MEM_COMMIT, PAGE_READWRITE), pages + kPage);
    EXPECT_EQ(pages[kPage - 1], 0x5A);
    EXPECT_EQ(pages[kPage], 0);
    EXPECT_EQ(pages[3 * kPage - 1], 0);
    EXPECT_EQ(pages[3 * kPage], 0x5A);

    // This range begins in the last page and runs one page past the block; the next one does not
    // begin on a page.
    EXPECT_FALSE(VirtualFree(pages + 3 * kPage, 2 * kPage, MEM_DECOMMIT));
    EXPECT_FALSE(VirtualFree(pages + 1, kPage, MEM_DECOMMIT));
    EXPECT_EQ(VirtualAlloc(pages + 3 * kPage, 2 * kPage, MEM_COMMIT, PAGE_READWRITE), nullptr);
    EXPECT_TRUE(VirtualFree(pages, 0, MEM_RELEASE));
    // Once released, the block can be neither decommitted nor committed again.
    EXPECT_FALSE(VirtualFree(pages, kPage, MEM_DECOMMIT));
    EXPECT_EQ(VirtualAlloc(pages, kPage, MEM_COMMIT, PAGE_READWRITE), nullptr);
}

TEST(VirtualMemory, RefusesWhatItDoesNotDo) {
    int somewhere = 0;
    EXPECT_EQ(VirtualAlloc(nullptr, 0, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE), nullptr);
    // New memory cannot be asked for at a given address. The next two lines show that reserving
    // without committing and another protection than read and write are refused as well.
    EXPECT_EQ(VirtualAlloc(&somewhere, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE), nullptr);
    EXPECT_EQ(VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_READWRITE), nullptr);
    EXPECT_EQ(VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, 0x02), nullptr);
    EXPECT_FALSE(VirtualFree(&somewhere, 0, MEM_RELEASE));
}

}  // namespace
