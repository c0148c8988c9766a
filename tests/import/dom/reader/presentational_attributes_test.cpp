#include "import/dom/reader/presentational_attributes.h"

#include <gtest/gtest.h>

#include "base/names/name_tables.h"

namespace {

// A page's attribute carries the id that its name looks up, which must answer as the name itself does.
TEST(PresentationalAttributes, AnIdAnswersAsItsNameDoes) {
    const LibraryCall call;
    int presentational = 0;
    for (int i = 1; i < 1100; ++i) {
        const std::u16string_view wide = FindAttributeName(static_cast<Attr>(i));
        if (wide == GetAttributeName(Attr::None))
            continue;
        const std::string name(wide.begin(), wide.end());
        const bool expected = IsPresentationalAttribute(name);
        EXPECT_EQ(IsPresentationalAttribute(GetAttributeId(wide), name), expected) << name;
        presentational += expected;
    }
    EXPECT_GT(presentational, 10);

    const std::pair<std::string_view, bool> unnamed[] = {{"mso-level-text", true}, {"onclick", false}, {"", false}};
    for (const auto& [name, expected] : unnamed)
        EXPECT_EQ(IsPresentationalAttribute(Attr::None, name), expected) << name;
}

}  // namespace
