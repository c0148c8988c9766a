/*
 * Drives the exported import call on small pages and checks the result code, the document, its
 * model and its palette. Import hands a file, a memory block or a stream to the call and returns
 * the code and the document together; ImportText first turns a string into a stream. The archive
 * test uses ImportPage instead, since it compares the cell texts of two pages. FlakyStream makes
 * one chosen call fail, so that a read error which the import swallows shows up as a success.
 */
#include <gtest/gtest.h>

#include "base/io/memory_blocks.h"
#include "base/objects/object_base.h"
#include "import/model/records/ss_book.h"
#include "import/model/records/ss_sheet.h"
#include "ovhtmrw/filter.h"
#include "support/documents.h"
#include "support/files.h"
#include "support/import.h"

namespace {

// One cell holding a text and a drawing. The rectangle sits in a conditional comment, so a reader
// that skips comments finds only the text.
constexpr std::string_view kPage = "<table><tr><td>a<!--[if gte vml 1]><v:rect/><![endif]--></td></tr></table>";

struct Outcome {
    HRESULT result;
    RefPtr<RFDocument> document;
};

// Without colours the call gets a null pointer and a count of 0, which leaves the default palette
// in place.
Outcome Import(const FilterMedium& source, ImportMode mode = ImportMode::ModelWithVml,
               std::span<const COLORREF> colors = {}) {
    Outcome outcome;
    outcome.result =
        _trfm_ss_HtmlImport(&source, outcome.document.Put(), mode, colors.data(), static_cast<int>(colors.size()));
    return outcome;
}

Outcome ImportText(std::string_view page, ImportMode mode = ImportMode::ModelWithVml,
                   std::span<const COLORREF> colors = {}) {
    // The stream is a temporary of this full expression, so it lives until Import has returned.
    return Import(FilterMedium::OfStream(CreateStreamFromBuffer(page).Get()), mode, colors);
}

// A page whose n-th call fails.
class FlakyStream : public Implements<IStream> {
public:
    explicit FlakyStream(int goodCalls) : goodCalls_(goodCalls) {}

    // The count passes below zero only at the call that fails, so this stays true afterwards. With
    // goodCalls 2 the calls find 2, 1 and 0: the third fails and leaves -1, and later ones go
    // through again.
    bool HasFailed() const { return goodCalls_ < 0; }

    HRESULT Read(void* bytes, ULONG count, ULONG* read) override {
        return Fails() ? E_FAIL : page_->Read(bytes, count, read);
    }
    // Not counted: a write would fail the import without HasFailed turning true.
    HRESULT Write(const void*, ULONG, ULONG*) override { return E_FAIL; }
    HRESULT Seek(int64_t offset, STREAM_SEEK origin, uint64_t* position) override {
        return Fails() ? E_FAIL : page_->Seek(offset, origin, position);
    }
    // Not counted either, so the failure falls on a Read or a Seek.
    HRESULT Stat(STATSTG* status) override { return page_->Stat(status); }

private:
    bool Fails() { return goodCalls_-- == 0; }

    KComPtr<IStream> page_ = CreateStreamFromBuffer(kPage);
    int goodCalls_;
};

TEST(HtmlImport, AStreamThatFailsAtAnyPointFailsTheImport) {
    // Has no upper bound: it ends at the first run that needs no more than goodCalls calls. That
    // run must succeed, as the comparison holds both ways.
    for (int goodCalls = 0;; ++goodCalls) {
        const auto stream = rud::MakeObject<FlakyStream>(goodCalls);
        const Outcome outcome = Import(FilterMedium::OfStream(stream.Get()));
        ASSERT_EQ(FAILED(outcome.result), stream->HasFailed()) << goodCalls;
        if (!stream->HasFailed())
            break;
    }
}

TEST(HtmlImport, AnArchiveTakesNoSheetFromOutside) {
    const ScratchFolder folder;
    const std::string page =
        "<html><head><meta name='Excel Workbook Frameset'><link rel=File-List><!--[if gte mso 9]><xml><x:ExcelWorkbook>"
        "<x:ExcelWorksheets><x:ExcelWorksheet><x:WorksheetSource HRef='" +
        folder.Write("secret.htm", "secret") +
        "'/></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head></html>";
    const std::string archive =
        "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"b\"\r\n\r\n--b\r\n"
        "Content-Location: file:///C:/a.htm\r\nContent-Type: text/html\r\n\r\n" +
        page + "\r\n--b--\r\n";
    // Read as a plain page, the sheet's file gives one text. The archive holds the same page as
    // its only part, so the absolute path leads outside it and gives none.
    EXPECT_EQ(CellTexts(*ImportPage(page)).size(), 1u);
    EXPECT_EQ(CellTexts(*ImportPage(archive, "page.mht")).size(), 0u);
}

TEST(HtmlImport, ClipboardTextEndsAtItsNul) {
    // The NUL is added as a char, so the string goes on behind it and the block really holds the
    // words "left over".
    const GlobalBlock block =
        CreateHGblFromBuffer(std::string("Version:1.0\r\n<html><body><p>a</p></body></html>") + '\0' + "left over");
    const Outcome page = Import(FilterMedium::OfBlock(block.get()), ImportMode::Presentation);
    ASSERT_EQ(page.result, S_OK);
    EXPECT_EQ(Outline(ElementIn(*page.document, Html::Body)), "p('a')");
}

TEST(HtmlImport, ReadsEveryKindOfMedium) {
    const ScratchFolder folder;
    folder.Write("page.htm", kPage);
    const std::u16string path = folder.WidePath("page.htm");
    const GlobalBlock block = CreateHGblFromBuffer(kPage);
    const KComPtr<IStream> stream = CreateStreamFromBuffer(kPage);

    // The media are built from pointers, so path, block and stream are kept in variables that
    // outlast the loop.
    for (const FilterMedium& source : {FilterMedium::OfFile(path.c_str()), FilterMedium::OfBlock(block.get()),
                                       FilterMedium::OfStream(stream.Get())}) {
        const Outcome page = Import(source, ImportMode::Presentation);
        ASSERT_EQ(page.result, S_OK);
        EXPECT_EQ(Outline(ElementIn(*page.document, Html::Body)), "table(tr(td('a' rect)))");
        // A second import of the same medium, which must find the whole page again after the first
        // has read it.
        EXPECT_TRUE(Import(source).document->FindChild(SsBook::kId));
    }
    EXPECT_EQ(GlobalView(block.get()), kPage);
}

TEST(HtmlImport, OnlyOneModeLeavesTheDrawingsOut) {
    // The mode given as a bare 7 keeps the shape just as ModelWithVml does, so Model alone drops
    // it.
    const std::pair<ImportMode, size_t> cases[] = {
        {ImportMode::Model, 0}, {ImportMode{7}, 1}, {ImportMode::ModelWithVml, 1}};
    for (const auto& [mode, shapes] : cases) {
        const Outcome model = ImportText(kPage, mode);
        const SsBook& book = *NodeCast<SsBook>(model.document->FindChild(SsBook::kId));
        EXPECT_EQ(book.sheets.at(0)->vmlShapes.Entries().size(), shapes);
    }
}

TEST(HtmlImport, AFailureGivesNoDocument) {
    // The path stays set and only the kind changes, so the refusal must come from the kind.
    FilterMedium unknown = FilterMedium::OfFile(u"a.htm");
    unknown.kind = MediumKind{3};
    // The imports run while this table is built. The last page asks for 999999 x 9999 cells,
    // nearly ten billion, and must report lack of memory rather than a plain failure.
    const std::pair<Outcome, HRESULT> cases[] = {
        {Import(unknown), E_FAIL},
        {Import(FilterMedium::OfFile(u"/no/such/page.htm")), E_FAIL},
        {Import(FilterMedium::OfStream(nullptr)), E_FAIL},
        {ImportText(""), E_FAIL},
        {ImportText("<table><tr><td rowspan=999999 colspan=9999>"), E_OUTOFMEMORY},
    };
    for (const auto& [outcome, expected] : cases) {
        EXPECT_EQ(outcome.result, expected);
        EXPECT_FALSE(outcome.document);
    }
}

TEST(HtmlImport, TheCallersColoursReplaceThePalette) {
    const COLORREF colors[] = {0x010203, 0x040506};
    // The comparison covers the length too: the palette becomes exactly these two colours and
    // keeps no default entry behind them.
    EXPECT_TRUE(std::ranges::equal(ImportText(kPage, ImportMode::Model, colors).document->GetPalette(), colors));
    EXPECT_TRUE(std::ranges::equal(ImportText(kPage).document->GetPalette(), ov::kDefaultPalette));
}

}  // namespace
