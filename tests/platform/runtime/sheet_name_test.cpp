/*
 * Mends sheet names in place and checks that a name is refused exactly when mending would change
 * it.
 */
#include "nvo/sheet_name.h"

#include <gtest/gtest.h>

#include "win32/code_page.h"

namespace {

TEST(SheetName, MendsExactlyTheNamesThatItRefuses) {
    const std::string thirty(30, 'a');
    // The limit is 31 UTF-16 units. The emoji takes two, so a cut at 31 would split it and the
    // whole character goes. The cut before "s" leaves an apostrophe last, which is not allowed
    // there, though it is inside "Bob's".
    const std::pair<std::string, std::string> cases[] = {
        {"Bob's 2024", "Bob's 2024"},
        {thirty + "b", thirty + "b"},
        {thirty + "bc", thirty + "b"},
        {thirty + "😀", thirty},
        {thirty + "'s", thirty + "_"},
        {"'a/b:[c]?\n'", "_a_b__c____"},
        {"", "Sheet"},
    };
    for (const auto& [name, mended] : cases) {
        std::u16string buffer = Utf8ToWide(name);
        // Mending writes into the buffer, and an empty name needs room to become "Sheet".
        buffer.resize(ov::kSheetNameBufferSize);
        EXPECT_EQ(IsValidSheetName(buffer.c_str()), name == mended) << name;
        ValidateSheetName(buffer.data());
        EXPECT_EQ(WideToUtf8(buffer.c_str()), mended);
        EXPECT_TRUE(IsValidSheetName(buffer.c_str())) << name;
    }
}

}  // namespace
