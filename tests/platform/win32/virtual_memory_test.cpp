#include "win32/virtual_memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(VirtualMemory, GivesZeroedPagesAndTakesEachBackOnce) {
    constexpr size_t kSize = 3 * 4096 + 100;
    auto* pages = static_cast<unsigned char*>(VirtualAlloc(nullptr, kSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages[0], 0);
    EXPECT_EQ(pages[kSize - 1], 0);
    std::memset(pages, 0x5A, kSize);

    EXPECT_FALSE(VirtualFree(pages, kSize, MEM_RELEASE));
    EXPECT_TRUE(VirtualFree(pages, 0, MEM_RELEASE));
    EXPECT_FALSE(VirtualFree(pages, 0, MEM_RELEASE));
    EXPECT_FALSE(VirtualFree(nullptr, 0, MEM_RELEASE));
}

TEST(VirtualMemory, RefusesWhatItDoesNotDo) {
    int somewhere = 0;
    EXPECT_EQ(VirtualAlloc(nullptr, 0, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE), nullptr);
    EXPECT_EQ(VirtualAlloc(&somewhere, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE), nullptr);
    EXPECT_EQ(VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_READWRITE), nullptr);
    EXPECT_EQ(VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, 0x02), nullptr);
    EXPECT_FALSE(VirtualFree(&somewhere, 0, MEM_RELEASE));
}

}  // namespace
