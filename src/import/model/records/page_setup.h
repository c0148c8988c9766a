#pragma once

#include <cstdint>

#include "base/text/text.h"
#include "import/model/records/rf_array_node.h"
#include "ov/page_setup.h"

enum class SsOrientation { Unset = -1, Landscape = 0, Portrait = 1 };

// How a sheet is printed. Margins are in twips; the numbers that answer yes or no are 1, 0 or kUnset.
struct SsPage : SsRecord<Record::Page> {
    static constexpr int32_t kUnset = -1;
    static constexpr int32_t kAutomaticPageNumber = ov::PageData::kAutomaticPageNumber;

    int32_t leftMargin = kUnset;
    int32_t topMargin = kUnset;
    int32_t rightMargin = kUnset;
    int32_t bottomMargin = kUnset;
    int32_t headerMargin = kUnset;
    int32_t footerMargin = kUnset;
    int32_t centerHorizontally = kUnset;
    int32_t centerVertically = kUnset;
    SsOrientation orientation = SsOrientation::Unset;
    int32_t firstPageNumber = kUnset;  // or kAutomaticPageNumber
    int32_t scale = kUnset;
    int32_t fitWidth = kUnset;
    int32_t fitHeight = kUnset;
    int32_t paperSize = kUnset;
    int32_t horizontalResolution = kUnset;
    int32_t verticalResolution = kUnset;
    int32_t fitToPage = kUnset;
    int32_t printGridlines = kUnset;
    int32_t printHeadings = kUnset;
    bool blackAndWhite = false;
    bool draftQuality = false;
    bool leftToRight = false;
    ov::PrintComments commentsLayout = ov::PrintComments::None;
    ov::PrintErrors printErrors = ov::PrintErrors::AsShown;
    WString footer;
    WString header;
};

// The usual margins, in inches, of a sheet that has print settings.
struct SsPageMargin : SsRecord<Record::PageMargin> {
    double header = 0.5118110179901123;
    double footer = 0.5118110179901123;
    double left = 0.75;
    double right = 0.75;
    double top = 1.0;
    double bottom = 1.0;
};

struct SsPrintOption : SsRecord<Record::PrintOption> {
    bool gridlines = false;
    bool headings = false;
};

// A page break below a row.
struct SsRowBrk : SsRecord<Record::RowBrk> {
    int32_t firstRow = -1;
    int32_t lastRow = -1;
    int32_t firstColumn = 0;
    int32_t lastColumn = -1;
};

// A page break to the right of a column.
struct SsColBrk : SsRecord<Record::ColBrk> {
    int32_t firstRow = 0;
    int32_t lastRow = -1;
    int32_t firstColumn = -1;
    int32_t lastColumn = -1;
};

using SsRowBrkTbl = RFArrayNode<SsRowBrk>;
using SsColBrkTbl = RFArrayNode<SsColBrk>;
