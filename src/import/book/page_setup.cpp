/*
 * Copies a page's print settings into the host's page setup and adds its page breaks.
 * WritePageSetup gets a pointer to the host's own record, which WritePaper, WriteScaling and
 * WritePrintOptions edit in place, so a field they do not assign keeps the host's value. Header
 * and footer texts are then split and handed over section by section through setters.
 * WritePageBreaks works apart from this and fetches the page setup for itself.
 */
#include "import/book/page_setup.h"

#include "base/objects/host_objects.h"
#include "import/book/header_footer.h"
#include "ov/page_setup.h"

namespace {

using SectionSetter = HRESULT (IKSheetPageSetup::*)(const char16_t*);

// The setters are parameters so that headers and footers share this code. An empty section is not
// written, and the host's own text for it stays.
void WriteSections(WStringView text, IKSheetPageSetup& setup, SectionSetter left, SectionSetter center,
                   SectionSetter right) {
    const auto write = [&setup](SectionSetter setter, const WString& section) {
        if (!section.empty())
            (setup.*setter)(section.c_str());
    };
    const HeaderFooterSections sections = SplitHeaderFooter(text);
    write(left, sections.left);
    write(center, sections.center);
    write(right, sections.right);
}

bool IsSet(int32_t value) {
    return value != SsPage::kUnset;
}

// The fields of the host's record are packed, so they are passed by value and never by reference.
int32_t ValueOr(int32_t value, int32_t fallback) {
    return IsSet(value) ? value : fallback;
}

void WritePaper(const SsPage& page, ov::PageData& data) {
    // The cast carries the number over unchanged, so the two enumerations must agree on every
    // orientation except Unset.
    if (page.orientation != SsOrientation::Unset)
        data.orientation = static_cast<ov::PageOrientation>(page.orientation);
    // The host's field has 16 bits: a paper size of 40000 is stored as 32767 and does not wrap
    // round to a negative number.
    data.paperSize = Saturate<int16_t>(ValueOr(page.paperSize, data.paperSize));
    data.headerMargin = ValueOr(page.headerMargin, data.headerMargin);
    data.footerMargin = ValueOr(page.footerMargin, data.footerMargin);
    data.leftMargin = ValueOr(page.leftMargin, data.leftMargin);
    data.topMargin = ValueOr(page.topMargin, data.topMargin);
    data.rightMargin = ValueOr(page.rightMargin, data.rightMargin);
    data.bottomMargin = ValueOr(page.bottomMargin, data.bottomMargin);
    // Only the value 1 turns centering on, whereas the flags for scaling and printing below take
    // anything but 0 as true.
    data.centerHorizontally = ValueOr(page.centerHorizontally, data.centerHorizontally) == 1;
    data.centerVertically = ValueOr(page.centerVertically, data.centerVertically) == 1;
}

void WriteScaling(const SsPage& page, ov::PageData& data) {
    data.scale = ValueOr(page.scale, data.scale);
    data.fitToPage = ValueOr(page.fitToPage, data.fitToPage) != 0;
    // Once either dimension is given, the other defaults to 1 and not to the host's value: a width
    // of 2 without a height gives 2 by 1. With neither given, both host values stay.
    if (IsSet(page.fitWidth) || IsSet(page.fitHeight)) {
        data.fitWidth = ValueOr(page.fitWidth, 1);
        data.fitHeight = ValueOr(page.fitHeight, 1);
    }
}

void WritePrintOptions(const SsPage& page, ov::PageData& data) {
    // An automatic page number is distinct from an unset one, yet has the same effect: the host's
    // first page number stays.
    if (page.firstPageNumber != SsPage::kAutomaticPageNumber)
        data.firstPageNumber = ValueOr(page.firstPageNumber, data.firstPageNumber);
    data.horizontalResolution = ValueOr(page.horizontalResolution, data.horizontalResolution);
    data.verticalResolution = ValueOr(page.verticalResolution, data.verticalResolution);
    data.printGridlines = ValueOr(page.printGridlines, data.printGridlines) != 0;
    data.printHeadings = ValueOr(page.printHeadings, data.printHeadings) != 0;
    // From here on a setting is written only when it departs from the page's default, so a false
    // flag or a default choice does not overwrite the host's value.
    if (page.draftQuality)
        data.draftQuality = true;
    if (page.blackAndWhite)
        data.blackAndWhite = true;
    // The two flags run opposite ways: left to right on the page means not down first for the
    // host.
    if (page.leftToRight)
        data.downThenOver = false;
    if (page.printErrors != ov::PrintErrors::AsShown)
        data.printErrors = page.printErrors;
    if (page.commentsLayout != ov::PrintComments::None)
        data.printComments = page.commentsLayout;
}

// Both ends are inclusive: with a limit of 256, 0 to 255 passes and 0 to 256 does not. A break
// that reaches past the limit is thus dropped whole, not shortened.
bool IsWithin(int first, int last, int limit) {
    return first >= 0 && first <= last && last < limit;
}

}  // namespace

void WritePageSetup(const SsPage& page, IKSheet& sheet) {
    KComPtr<IKSheetPageSetup> setup;
    ov::PageData* data = nullptr;
    // The order matters: the record can be asked for only once the setup is there, and its pointer
    // is used only after both calls succeed.
    if (FAILED(GetSheetPageSetup(&sheet, setup.Put())) || FAILED(setup->GetPageData(&data)))
        return;
    WritePaper(page, *data);
    WriteScaling(page, *data);
    WritePrintOptions(page, *data);

    using Setup = IKSheetPageSetup;
    WriteSections(page.header, *setup, &Setup::SetHeaderLeft, &Setup::SetHeaderCenter, &Setup::SetHeaderRight);
    WriteSections(page.footer, *setup, &Setup::SetFooterLeft, &Setup::SetFooterCenter, &Setup::SetFooterRight);
}

void WritePageBreaks(const BookLimits& limits, const SsSheet& sheet, IKSheet& hostSheet) {
    KComPtr<IKSheetPageSetup> setup;
    if (FAILED(GetSheetPageSetup(&hostSheet, setup.Put())))
        return;
    // One range object serves all breaks, as it is set anew before each call.
    RangeRef range{&limits};
    for (const SsColBrk& pageBreak : *sheet.columnBreaks) {
        if (!IsWithin(pageBreak.firstColumn, pageBreak.lastColumn, limits.columnCount))
            continue;
        range.SetWholeColumns(0, 0, pageBreak.firstColumn, pageBreak.lastColumn);
        setup->AddColumnBreak(&range);
    }
    for (const SsRowBrk& pageBreak : *sheet.rowBreaks) {
        if (!IsWithin(pageBreak.firstRow, pageBreak.lastRow, limits.rowCount))
            continue;
        range.SetWholeRows(0, 0, pageBreak.firstRow, pageBreak.lastRow);
        setup->AddRowBreak(&range);
    }
}
