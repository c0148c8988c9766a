#include "import/dom/node_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "import/dom/html_elements.h"
#include "import/dom/text_node.h"

namespace {

struct Block {
    void* memory;
    size_t size;
    unsigned char mark;
};

// Blocks of many sizes, each filled with its own mark, keep their contents while others come and go, and the pool
// keeps working once all of them were given back.
TEST(NodeMemory, BlocksOfMixedSizesStayApart) {
    const size_t before = node_memory::BlocksInUse();
    for (int round = 0; round < 2; ++round) {
        std::vector<Block> blocks;
        for (size_t index = 0; index < 20000; ++index) {
            const size_t size = 1 + index * 7 % 300;
            const auto mark = static_cast<unsigned char>(index);
            blocks.push_back({node_memory::Allocate(size), size, mark});
            std::memset(blocks.back().memory, mark, size);
            // Every third block goes at once, so that the next ones of its size take its place.
            if (index % 3 == 0) {
                node_memory::Free(blocks.back().memory, size);
                blocks.pop_back();
            }
        }
        for (const Block& block : blocks) {
            const auto* bytes = static_cast<const unsigned char*>(block.memory);
            for (size_t offset = 0; offset < block.size; ++offset)
                ASSERT_EQ(bytes[offset], block.mark) << block.size;
            node_memory::Free(block.memory, block.size);
        }
        EXPECT_EQ(node_memory::BlocksInUse(), before);
    }
}

TEST(NodeMemory, NodesAndAttributesGoBackWithTheirTree) {
    const size_t before = node_memory::BlocksInUse();
    {
        const auto row = MakeRef<HtmlNode>(Html::Tr);
        for (int cell = 0; cell < 100; ++cell) {
            HtmlTD& td = row->AppendNew<HtmlTD>();
            td.SetAttribute(Attr::Align, u"right");
            td.SetAttribute(Attr::Class, u"xl24");
            td.SetAttribute(Attr::Height, u"17");
            td.AppendNew<RFTextNode>(u"1");
        }
        EXPECT_GT(node_memory::BlocksInUse(), before + 300);
    }
    EXPECT_EQ(node_memory::BlocksInUse(), before);
}

}  // namespace
