/*
 * Builds a row of a hundred cells with attributes and texts, and checks through the block
 * allocator's count that the whole tree gives its memory back.
 */
#include <gtest/gtest.h>

#include "base/objects/small_blocks.h"
#include "import/dom/html_elements.h"
#include "import/dom/text_node.h"

namespace {

TEST(NodeMemory, NodesAndAttributesGoBackWithTheirTree) {
    // The count is compared with this starting value because other objects may already hold
    // blocks.
    const size_t before = small_blocks::BlocksInUse();
    {
        const auto row = MakeRef<HtmlNode>(Html::Tr);
        for (int cell = 0; cell < 100; ++cell) {
            HtmlTD& td = row->AppendNew<HtmlTD>();
            td.SetAttribute(Attr::Align, u"right");
            td.SetAttribute(Attr::Class, u"xl24");
            td.SetAttribute(Attr::Height, u"17");
            td.AppendNew<RFTextNode>(u"1");
        }
        EXPECT_GT(small_blocks::BlocksInUse(), before + 300);
    }
    EXPECT_EQ(small_blocks::BlocksInUse(), before);
}

}  // namespace
