/*
 * Calls the exported import on a file, a memory block and a stream and checks the code, the tree,
 * the drawings and the palette that come back. Import keeps the code and the document together in
 * an Outcome, and ImportText feeds it a string as a stream. The same one-cell page serves most
 * tests.
 */
#include <gtest/gtest.h>

#include "frame/base/memory_blocks.h"
#include "import/model/ss_book.h"
#include "import/model/ss_sheet.h"
#include "ovhtmrw/filter.h"
#include "support/documents.h"
#include "support/files.h"

namespace {

// The shape is hidden in a conditional comment, so it appears in the results only if the import
// reads such comments.
constexpr std::string_view kPage = "<table><tr><td>a<!--[if gte vml 1]><v:rect/><![endif]--></td></tr></table>";

struct Outcome {
    HRESULT result;
    RefPtr<RFDocument> document;
};

Outcome Import(const FilterMedium& source, ImportMode mode = ImportMode::ModelWithVml, std::span<const COLORREF> colors = {}) {
    Outcome outcome;
    outcome.result = _trfm_ss_HtmlImport(&source, outcome.document.Put(), mode, colors.data(), static_cast<int>(colors.size()));
    return outcome;
}

Outcome ImportText(std::string_view page, ImportMode mode = ImportMode::ModelWithVml, std::span<const COLORREF> colors = {}) {
    // The temporary stream lasts until the import has returned.
    return Import(FilterMedium::OfStream(CreateStreamFromBuffer(page).Get()), mode, colors);
}

TEST(HtmlImport, ReadsEveryKindOfMedium) {
    const ScratchFolder folder;
    folder.Write("page.htm", kPage);
    // Must outlive the loop, since the medium is made from its c_str().
    const std::u16string path = folder.WidePath("page.htm");
    const GlobalBlock block = CreateHGblFromBuffer(kPage);
    const KComPtr<IStream> stream = CreateStreamFromBuffer(kPage);

    for (const FilterMedium& source :
         {FilterMedium::OfFile(path.c_str()), FilterMedium::OfBlock(block.get()), FilterMedium::OfStream(stream.Get())}) {
        const Outcome page = Import(source, ImportMode::Presentation);
        ASSERT_EQ(page.result, S_OK);
        EXPECT_EQ(Outline(ElementIn(*page.document, Html::Body)), "table(tr(td('a' rect)))");
        // Imports the medium once more, in the mode that builds the model, so the first import
        // must not have used it up.
        EXPECT_TRUE(Import(source).document->FindChild(SsBook::kId));
    }
    // Neither import may have changed the caller's block.
    EXPECT_EQ(GlobalView(block.get()), kPage);
}

TEST(HtmlImport, OnlyOneModeLeavesTheDrawingsOut) {
    // A raw 7 behaves like ModelWithVml; only Model gives no shapes.
    const std::pair<ImportMode, size_t> cases[] = {{ImportMode::Model, 0}, {ImportMode{7}, 1}, {ImportMode::ModelWithVml, 1}};
    for (const auto& [mode, shapes] : cases) {
        const Outcome model = ImportText(kPage, mode);
        const SsBook& book = *NodeCast<SsBook>(model.document->FindChild(SsBook::kId));
        EXPECT_EQ(book.sheets.at(0)->vmlShapes.Entries().size(), shapes);
    }
}

TEST(HtmlImport, AFailureGivesNoDocument) {
    FilterMedium unknown = FilterMedium::OfFile(u"a.htm");
    unknown.kind = MediumKind{3};
    // Running out of memory has a code of its own; an unknown kind, a missing file, a null stream
    // and an empty page share E_FAIL.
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
    // Equal in length as well, so the two colours replace the default palette whole.
    EXPECT_TRUE(std::ranges::equal(ImportText(kPage, ImportMode::Model, colors).document->GetPalette(), colors));
    EXPECT_TRUE(std::ranges::equal(ImportText(kPage).document->GetPalette(), kDefaultPalette));
}

}  // namespace
