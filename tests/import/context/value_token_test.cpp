/*
 * Imports one-cell pages with an x:num attribute and checks that commas grouping thousands are
 * dropped, as in 12,34,567, while other texts such as 5,5 stay text, shown with an apostrophe.
 */
#include <gtest/gtest.h>

#include "support/import.h"

namespace {

TEST(ValueToken, OnlyThousandsCommasAreDropped) {
    const std::pair<std::string, std::string> cases[] = {
        {"-1,234.5", "-1234.5"}, {"12,34,567", "1234567"},     {"5,5", "'5,5'"},
        {"0,125", "'0,125'"},    {"1.234,567", "'1.234,567'"},
    };
    const std::string start = "<html xmlns:x='urn:schemas-microsoft-com:office:excel'><table><tr><td x:num>";
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CellTexts(*ImportPage(start + text))["A1"], value);
}

}  // namespace
