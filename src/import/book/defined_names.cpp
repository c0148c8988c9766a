// Defined names, and the print areas and print titles that two built-in names stand for.

#include "base/objects/host_objects.h"
#include "import/book/book_writer.h"
#include "import/context/formulas.h"
#include "import/context/range_lists.h"
#include "import/context/sheet_names.h"
#include "ov/page_setup.h"

namespace {

bool IsPrintTitles(const SsName& name) {
    return EqualsNoCase(name.name, u"Print_Titles");
}

bool IsPrintArea(const SsName& name) {
    return EqualsNoCase(name.name, u"Print_Area");
}

// A reference that does not say its sheet means the first one.
WString FormulaOf(const SsName& name, const std::vector<WString>& sheetNames) {
    // The sheet goes in at position 1, behind the leading equals sign: "=A1" with anchorSheet 2
    // becomes "=", the quoted name of the third sheet, "!" and "A1". This relies on the formula
    // having its first character.
    WString formula(name.formula.View());
    if (name.anchorSheet > 0)
        formula.insert(1, QuoteSheetName(sheetNames[name.anchorSheet]) + u'!');
    return formula;
}

// Empty text gives null, on which WriteNames leaves the name without tokens.
KComPtr<IKTokenVector> CompileNameFormula(IKBookCalc* calc, const WString& text) {
    if (text.empty())
        return nullptr;
    return TokensOf(CompileFormula(calc, text.c_str(), {.flags = ov::CompileOptions::kReferenceList}));
}

void WritePrintTitles(RangeList& ranges, IKSheetPageSetup& pageSetup) {
    // Print titles can hold rows and columns at once, so each range goes to the setter of its own
    // kind. A range that is neither whole rows nor whole columns is passed over.
    for (const RangeRef& range : RangesOf(&ranges)) {
        if (range.Classify() == ov::RangeKind::WholeRows)
            pageSetup.SetPrintTitleRows(&range);
        else if (range.Classify() == ov::RangeKind::WholeColumns)
            pageSetup.SetPrintTitleColumns(&range);
    }
}

// Callers pass only one of the two built-in names, so whatever is not the titles is the print
// area. If the ranges cannot be collected, the page setup stays untouched.
void WritePrintRanges(const SsName& name, IKTokenVector& tokens, IKBook& book, IKSheetPageSetup& pageSetup) {
    KComPtr<RangeList> ranges;
    CreateRangeList(ranges.Put());
    if (FAILED(CollectSheetRanges(&tokens, book, name.sheetIndex, ranges.Get())))
        return;
    if (IsPrintTitles(name))
        WritePrintTitles(*ranges, pageSetup);
    else
        pageSetup.SetPrintArea(ranges.Get());
}

}  // namespace

// The first pass adds the names and remembers their host indexes; the second compiles the formulas
// and attaches the tokens. The list built between them points into the book's names, which must
// not change meanwhile. WriteSheets has to run earlier, because FormulaOf looks up sheetNames_.
void KSsBookWriter::WriteNames() {
    // Every name exists before any formula is compiled, as one name may use another.
    std::vector<std::pair<const SsName*, int>> withFormula;
    for (const SsName& name : *book_.names) {
        if (name.name.IsEmpty())
            continue;
        // The two built-in names are hidden even when the page does not ask for it.
        const bool hidden = name.hidden || IsPrintTitles(name) || IsPrintArea(name);
        const int hostIndex = importer_->AddName(name.sheetIndex, name.name.CStr(), hidden);
        // A negative index means that the host did not take the name, so there is nothing to
        // attach tokens to.
        if (hostIndex >= 0 && name.hasFormula)
            withFormula.emplace_back(&name, hostIndex);
    }

    for (const auto& [name, hostIndex] : withFormula) {
        const auto tokens = CompileNameFormula(calc_.Get(), FormulaOf(*name, sheetNames_));
        if (!tokens)
            continue;
        importer_->SetNameTokens(hostIndex, tokens.Get());
        // Print ranges belong to one sheet's page setup, so a built-in name with a negative sheet
        // index gets its tokens and nothing more.
        if (name->sheetIndex < 0 || !(IsPrintTitles(*name) || IsPrintArea(*name)))
            continue;
        KComPtr<IKSheetPageSetup> pageSetup;
        if (SUCCEEDED(GetBookSheetPageSetup(importer_.Get(), name->sheetIndex, pageSetup.Put())))
            WritePrintRanges(*name, *tokens, *context_.book, *pageSetup);
    }
}
