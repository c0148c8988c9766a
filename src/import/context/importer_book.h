#pragma once

#include "base/check.h"
#include "import/context/fetch.h"
#include "ov/importer.h"

// The book that an importer writes into, which both roads write through; throws when it has none.
inline KComPtr<IKBook> WorkbookOf(IKBookImporter& importer) {
    KComPtr<IKBook> book = Fetch(&importer, &IKBookImporter::GetWorkbook);
    CheckOrThrow(book != nullptr, E_UNEXPECTED);
    return book;
}
