// Imports every page under this folder, and compares the workbook with the .json file of the same name.
// With OV_UPDATE_EXPECTED=1 the files are written instead: read the difference before committing it.
// Folders whose names end in "_files" hold what the pages refer to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "support/files.h"
#include "support/import.h"

namespace {

std::string PathOf(const std::string& page) {
    return SourcePath("tests/pages/" + page);
}

std::string WithoutExtension(const std::string& page) {
    return page.substr(0, page.rfind('.'));
}

std::vector<std::string> AllPages() {
    std::vector<std::string> pages = ListTree(SourcePath("tests/pages"));
    std::erase_if(pages, [](const std::string& path) {
        return !(path.ends_with(".htm") || path.ends_with(".mht")) || path.find("_files/") != std::string::npos;
    });
    return pages;
}

std::string TestNameOf(const testing::TestParamInfo<std::string>& page) {
    std::string name = WithoutExtension(page.param);
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

class Page : public testing::TestWithParam<std::string> {};

TEST_P(Page, BecomesTheExpectedWorkbook) {
    const std::string workbook = ToJson(*ImportFile(PathOf(GetParam())));
    const std::string expected = PathOf(WithoutExtension(GetParam()) + ".json");
    const char* update = std::getenv("OV_UPDATE_EXPECTED");
    if (update && std::string_view(update) == "1")
        WriteFile(expected, workbook);
    else
        EXPECT_EQ(ReadFile(expected), workbook);
}

INSTANTIATE_TEST_SUITE_P(Pages, Page, testing::ValuesIn(AllPages()), TestNameOf);

}  // namespace
