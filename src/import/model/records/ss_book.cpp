/*
 * Numbers new sheets from 0 in the order added, and finds a sheet's book through its parent.
 */
#include "import/model/records/ss_book.h"

SsSheet& SsBook::AddSheet() {
    SsSheet& sheet = AppendNew<SsSheet>();
    sheet.index = static_cast<int32_t>(sheets.size());
    sheets.push_back(&sheet);
    return sheet;
}

SsBook* SsSheet::GetBook() const {
    return NodeCast<SsBook>(Parent());
}
