// The links of a sheet's cells.

#include "ov/hyperlinks.h"

#include "base/objects/host_objects.h"
#include "import/book/book_writer.h"
#include "import/context/fetch.h"
#include "import/context/sheet_names.h"

namespace {

// A link to a cell of this book says which sheet it means.
WString LocationOf(const SsHpLink& link, const std::vector<WString>& sheetNames) {
    const WString location(link.location.View());
    // An index outside the names, or an empty location, leaves the location as written. With
    // targetSheet 1 and "A1", the result is the second sheet's quoted name followed by "!A1".
    const bool namesSheet = link.targetSheet >= 0 && static_cast<size_t>(link.targetSheet) < sheetNames.size();
    return namesSheet && !location.empty() ? QuoteSheetName(sheetNames[link.targetSheet]) + u'!' + location : location;
}

}  // namespace

// WriteSheets must have filled sheetNames_ before, because links refer to their target sheet by
// index.
void KSsBookWriter::WriteHyperlinks(const SsSheet& sheet, int index) {
    const auto calcSheet = Fetch(calc_, &IKBookCalc::GetSheet, index);
    // Checked before the service is asked for, so a sheet without links does not touch it.
    if (sheet.hyperlinks->empty() || !calcSheet)
        return;
    const auto links = EnsureService<IKHyperlinks>(*calcSheet, ov::CalcSheetService::Hyperlinks,
                                                   [this](IKHyperlinks& made) { made.Bind(calc_.Get()); });
    if (!links)
        return;

    for (const SsHpLink& link : *sheet.hyperlinks) {
        // A link outside the book's limits is dropped, and the others still go in.
        if (link.row < 0 || link.row >= limits_.rowCount || link.column < 0 || link.column >= limits_.columnCount)
            continue;
        RangeRef cell{&limits_};
        cell.SetCell(index, link.row, link.column);
        KComPtr<IKHyperlink> added;
        links->Add(added.Put(), &cell);
        // The pointer starts out null for each link, so it is set only if the host added this one.
        if (added) {
            added->SetInfo(link.kind, link.address.CStr(), LocationOf(link, sheetNames_).c_str(), link.text.CStr(),
                           link.tip.CStr());
        }
    }
}
