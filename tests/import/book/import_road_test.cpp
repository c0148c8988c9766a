/*
 * Runs whole HTML and MHTML imports through the filter's entry point and checks the returned
 * HRESULT, the cells that reach the workbook and the files left in the temporary folder. The
 * fixture's Import writes the content to a scratch folder, wraps its path as a file medium and
 * fills the shared book, so a test that needs another workbook replaces book before calling it.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "ovhtmrw/filter.h"
#include "support/files.h"
#include "support/import.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

std::string Archive(const std::string& type, const std::string& content) {
    // MIME needs the blank line after each header block; the single part sits between --B and the
    // closing --B--.
    return "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"B\"\r\n\r\n--B\r\n"
           "Content-Location: file:///C:/report.htm\r\nContent-Type: " +
           type + "\r\n\r\n" + content + "\r\n--B--\r\n";
}

class ImportRoad : public testing::Test {
protected:
    HRESULT Import(const std::string& name, const std::string& content) {
        folder.Write(name, content);
        const std::u16string path = folder.WidePath(name);
        const FilterMedium source = FilterMedium::OfFile(path.c_str());
        return filterpluginBuiltinImport(0, 0, &source, book.Get());
    }

    ScratchFolder folder;
    KComPtr<host::Workbook> book = MakeComObject<host::Workbook>();
};

TEST_F(ImportRoad, TakesOnlyAFileThatCanBeRead) {
    const FilterMedium missing = FilterMedium::OfFile(u"/no/such.htm");
    const FilterMedium noPath = FilterMedium::OfFile(nullptr);
    const FilterMedium block = FilterMedium::OfBlock(nullptr);
    EXPECT_EQ(filterpluginBuiltinImport(0, 0, nullptr, book.Get()), E_INVALIDARG);
    // A null book is reported ahead of the missing file: the same medium with a book gives E_FAIL
    // below.
    EXPECT_EQ(filterpluginBuiltinImport(0, 0, &missing, nullptr), E_INVALIDARG);
    EXPECT_EQ(filterpluginBuiltinImport(0, 0, &noPath, book.Get()), E_UNEXPECTED);
    EXPECT_EQ(filterpluginBuiltinImport(0, 0, &block, book.Get()), E_UNEXPECTED);
    EXPECT_EQ(filterpluginBuiltinImport(0, 0, &missing, book.Get()), E_FAIL);
    EXPECT_EQ(Import("empty.htm", ""), E_FAIL);
}

TEST_F(ImportRoad, ImportsAnArchivesPageAndLeavesNothingBehind) {
    ASSERT_EQ(Import("book.mht", Archive("text/html", "<table><tr><td>7</td></tr></table>")), S_OK);
    EXPECT_THAT(CellTexts(*book), ElementsAre(Pair("A1", "7")));
    EXPECT_EQ(book->Options().origin, ov::BookOptionWord::kHtmlOrigin);
    EXPECT_THAT(ListTree(folder.Temp()), testing::IsEmpty());
}

TEST_F(ImportRoad, LeavesAFailedArchiveInAPrivateFolder) {
    ASSERT_TRUE(FAILED(Import("book.mht", Archive("text/html", ""))));
    const std::vector<std::string> left = ListTree(folder.Temp());
    // front() on an empty vector is undefined, so this check has to end the test first.
    ASSERT_FALSE(left.empty());
    EXPECT_THAT(left.front(), testing::StartsWith("~tmp"));
    EXPECT_EQ(std::filesystem::status(folder.Temp() + "/" + left.front()).permissions(),
              std::filesystem::perms::owner_all);
}

TEST_F(ImportRoad, NeverReportsSuccessAfterAnException) {
    struct FailingBook : host::Workbook {
        // The exception starts inside the import, which must turn it into a failed HRESULT,
        // neither returning S_OK nor letting it escape.
        HRESULT GetSheet(int, IKSheet**) override { throw std::runtime_error("the host fails"); }
    };
    book = MakeComObject<FailingBook>();
    EXPECT_TRUE(FAILED(Import("page.htm", "<p>a</p>")));
}

TEST_F(ImportRoad, SaysWhichRoadItTakesWhenTheMarkerFileExists) {
    folder.Write("c/4F7A2B91D06E35C8F1A94B2E7D603C5F", "");
    setenv("OV_DRIVE_C", folder.Path("c").c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Import("page.htm", "<p>a</p>"), S_OK);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("旧流程开始!"));
    // The variable belongs to the whole process and would otherwise reach tests that run later.
    unsetenv("OV_DRIVE_C");
}

}  // namespace
