/*
 * Splits header and footer codes into left, centre and right texts and compares them with a table:
 * text before any code is centred, a repeated section replaces the earlier one, and malformed
 * escapes stay as written.
 */
#include "import/book/header_footer.h"

#include <gtest/gtest.h>

namespace {

TEST(HeaderFooter, IsSplitAndDecoded) {
    const std::pair<WStringView, HeaderFooterSections> cases[] = {
        {u"Plain", {u"", u"Plain", u""}},
        {u"&LPage &P&rDraft", {u"Page &P", u"", u"Draft"}},
        {u"&Lfirst&Cmiddle&Lsecond", {u"second", u"middle", u""}},
        {u"Smith&&Co&&&Rend&", {u"", u"Smith&&Co&&", u"end&"}},
        {u"\\0022a\\22\\000A\\0D\\(b\\)\\/", {u"", u"\"a\"\n\r(b)/", u""}},
        {u"\\00A\\a\\", {u"", u"\\00A\\a\\", u""}},
    };
    for (const auto& [text, sections] : cases)
        EXPECT_TRUE(SplitHeaderFooter(text) == sections) << WideToUtf8(text);
}

}  // namespace
