#include "base/objects/small_blocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/text/ws_string.h"

namespace {

struct Block {
    void* memory;
    size_t size;
    unsigned char mark;
};

// Blocks of many sizes, each filled with its own mark, keep their contents while others come and go, and the pool
// keeps working once all of them were given back.
TEST(SmallBlocks, BlocksOfMixedSizesStayApart) {
    const size_t before = small_blocks::BlocksInUse();
    for (int round = 0; round < 2; ++round) {
        std::vector<Block> blocks;
        for (size_t index = 0; index < 20000; ++index) {
            const size_t size = 1 + index * 7 % 300;
            const auto mark = static_cast<unsigned char>(index);
            blocks.push_back({small_blocks::Allocate(size), size, mark});
            std::memset(blocks.back().memory, mark, size);
            // Every third block goes at once, so that the next ones of its size take its place.
            if (index % 3 == 0) {
                small_blocks::Free(blocks.back().memory, size);
                blocks.pop_back();
            }
        }
        for (const Block& block : blocks) {
            const auto* bytes = static_cast<const unsigned char*>(block.memory);
            for (size_t offset = 0; offset < block.size; ++offset)
                ASSERT_EQ(bytes[offset], block.mark) << block.size;
            small_blocks::Free(block.memory, block.size);
        }
        EXPECT_EQ(small_blocks::BlocksInUse(), before);
    }
}

// Texts on either side of the largest pooled block keep their units and their end, and give their memory back with
// their last copy.
TEST(SmallBlocks, TextsOfEveryLengthGoBackWithTheirLastCopy) {
    const size_t before = small_blocks::BlocksInUse();
    {
        std::vector<WsString> texts;
        for (size_t length = 1; length < 300; ++length) {
            const std::u16string text(length, static_cast<char16_t>(u'a' + length % 26));
            texts.emplace_back(text);
            WsString joined = texts.back();
            joined += u"!";
            ASSERT_EQ(joined.View(), text + u"!");
            ASSERT_EQ(joined.CStr()[length + 1], u'\0');
        }
        const std::vector<WsString> copies = texts;
        texts.clear();
        for (size_t index = 0; index < copies.size(); ++index)
            ASSERT_EQ(copies[index].Length(), index + 1);
        EXPECT_GT(small_blocks::BlocksInUse(), before);
    }
    EXPECT_EQ(small_blocks::BlocksInUse(), before);
}

}  // namespace
