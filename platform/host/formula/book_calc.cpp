/*
 * Gives formula code its way into a book: its sheets, a compiler, parsed ranges and rich text
 * runs. The object holds the book through a counted pointer and makes a new helper for each
 * request but those for the book and its sheets.
 */
#include "host/formula/book_calc.h"

#include <utility>

#include "host/book/workbook.h"
#include "host/formula/compiler.h"
#include "host/services/range_list.h"
#include "host/services/rich_text_runs.h"
#include "host/text.h"

namespace host {
namespace {

// Each area of a selection is held against every merge of its sheet.
constexpr size_t kMostSelectedAreas = 2048;

class BookCalc : public Implements<IKBookCalc> {
public:
    explicit BookCalc(Workbook& book) : book_(&book) {}

    HRESULT GetBook(IKBook** book) override { return HandOut(book_, book); }

    HRESULT GetSheet(int index, IKCalcSheet** sheet) override {
        // Any result but S_OK, as for an index without a sheet, is reported as a bad argument.
        return HandOut(book_->SheetAt(index), sheet) == S_OK ? S_OK : E_INVALIDARG;
    }

    HRESULT GetCompiler(IKFormulaCompiler** compiler) override { return HandOut(MakeCompiler(*book_), compiler); }

    HRESULT ParseRanges(const char16_t* text, const ov::CompileOptions& options, RangeList** ranges) override {
        *ranges = nullptr;
        // An empty result covers both text that is no reference and a reference to an unknown
        // sheet.
        std::vector<RangeRef> parsed = CompileRanges(*book_, TextOrEmpty(text), options);
        // The limit holds only when this flag stands alone: 2048 areas pass, 2049 fail.
        if (options.flags == ov::CompileOptions::kReferenceList && parsed.size() > kMostSelectedAreas)
            return E_FAIL;
        return parsed.empty() ? E_FAIL : HandOut(MakeRangeList(std::move(parsed)), ranges);
    }

    HRESULT CreateRichTextRuns(IKRichTextRuns** runs) override { return HandOut(MakeComObject<RichTextRuns>(), runs); }

private:
    KComPtr<Workbook> book_;
};

}  // namespace

KComPtr<IKBookCalc> MakeBookCalc(Workbook& book) {
    return MakeComObject<BookCalc>(book);
}

}  // namespace host
