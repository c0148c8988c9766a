/*
 * Binds a finished model to the host's workbook and runs the steps of the write in a fixed order.
 * The styles come before the sheets and their cells, because GetHostXf can translate a format only
 * once they are written.
 */
#include "import/book/book_writer.h"

#include "base/check.h"
#include "import/context/fetch.h"
#include "import/context/importer_book.h"

namespace {

const SsBook& BookOf(const RFDocument& document) {
    const SsBook* book = NodeCast<SsBook>(document.FindChild(SsBook::kId));
    CheckOrThrow(book != nullptr, kModelWithoutBook);
    return *book;
}

}  // namespace

// The limits and the calculation object are taken from context_, so it must stay declared ahead of
// them in the class.
KSsBookWriter::KSsBookWriter(RFDocument& document, IKBookImporter& importer, WStringView sourcePath)
    : document_(&document),
      book_(BookOf(document)),
      importer_(&importer),
      context_(WorkbookOf(importer)),
      limits_(*context_.book->GetLimits()),
      calc_(Fetch(context_.book, &IKBook::GetCalc)) {
    context_.sourcePath = sourcePath;
}

void KSsBookWriter::Write() {
    ThrowIfFailed(context_.book->GetOptionWord(&optionWord_));

    WriteBookWindow();
    WriteBookProtection();
    WriteCalcSettings();
    WritePalette();
    WriteStyles();
    WriteSheets();
    WriteNames();
    WriteSheetContents();
    FitRowsAsColumns();
}

int KSsBookWriter::GetHostXf(SsXfIndex index) const {
    if (index < 0)
        return ov::kNoFormat;
    // A format beyond the map, or one mapped to a negative number, falls back to the host's format
    // 0.
    return static_cast<size_t>(index) < xfMap_.size() ? std::max(xfMap_[index], 0) : 0;
}
