#pragma once

#include <cstdint>
#include <vector>

#include "base/text/ws_string.h"
#include "import/model/records/drawing_records.h"
#include "import/model/records/page_setup.h"
#include "import/model/records/sheet_rules.h"
#include "import/model/records/sheet_view.h"
#include "import/model/records/ss_cell.h"
#include "import/model/records/unfilled_records.h"
#include "ov/sheet.h"

struct SsBook;

// One row; the row table has one for every row of the page, in order.
struct SsRowInfo : SsRecord<Record::RowInfo> {
    int32_t height = -1;  // twips
    int32_t row = -1;
    bool hidden = false;
    uint8_t outlineLevel = 0;
    bool outlineParent = false;
    bool customHeight = true;
    SsXfIndex formatIndex = kSsNoXf;
};

// A range of like columns.
struct SsColInfo : SsRecord<Record::ColInfo> {
    int32_t width = -1;  // twips
    bool hidden = false;
    uint8_t outlineLevel = 0;
    bool outlineParent = false;
    bool customWidth = true;
    SsXfIndex formatIndex = kSsNoXf;
    int32_t firstColumn = -1;
    int32_t lastColumn = -1;
};

// A merged range. Its first cell holds the value.
struct SsMergeCell : SsRecord<Record::MergeCell> {
    int32_t firstRow = 0;
    int32_t firstColumn = 0;
    int32_t rowCount = 0;
    int32_t columnCount = 0;
};

// The link of a cell: an address outside the book, or a location inside it.
struct SsHpLink : SsRecord<Record::HpLink> {
    static constexpr int32_t kNoSheet = -1;

    uint32_t kind = 0;
    WsString text;
    WsString address;
    WsString location;
    WsString tip;
    int32_t column = -2;
    int32_t row = -1;
    int32_t targetSheet = kNoSheet;  // the sheet of a location that does not name one
};

// What may still be done to a protected sheet.
struct SsShProt : SsRecord<Record::ShProt> {
    bool protectContents = false;
    bool selectLockedCells = false;
    bool selectUnlockedCells = false;
    bool formatCells = true;
    bool sizeColumns = true;
    bool sizeRows = true;
    bool insertColumns = true;
    bool insertRows = true;
    bool insertHyperlinks = true;
    bool deleteColumns = true;
    bool deleteRows = true;
    bool sort = true;
    bool filter = true;
    bool usePivotTables = true;
    bool editObjects = false;
    bool editScenarios = false;
};

// The outline settings and the code name of a sheet.
struct SsWSBOOL : SsRecord<Record::WSBOOL> {
    bool automaticOutlineStyles = false;
    bool summaryRowsBelow = true;
    bool summaryColumnsRight = true;
    WsString codeName;
};

// One worksheet. The pointers lead to its children and are never null.
struct SsSheet : SsRecord<Record::Sheet> {
    static constexpr int32_t kDefaultColumnWidth = 1080;
    static constexpr int32_t kDefaultRowHeight = 255;
    static constexpr uint8_t kNoTabColor = 255;

    // The book that holds the sheet, or null.
    SsBook* GetBook() const;

    WsString name;
    WsString sourcePath;  // the sheet's own file in a frameset workbook
    WsString type;        // "chart" for a chart sheet
    int32_t index = 0;    // its position in the book
    ov::SheetVisibility visibility = ov::SheetVisibility::Visible;
    int32_t defaultColumnWidth = kDefaultColumnWidth;  // twips
    int32_t defaultRowHeight = kDefaultRowHeight;      // twips
    bool customHeight = false;
    bool zeroHeight = false;
    uint8_t tabColor = kNoTabColor;
    bool textTable = false;  // cells without a typed value are text, whatever their number format

    SsCellGrid* const grid = &AppendNew<SsCellGrid>();
    RFArrayNode<SsRowInfo>* const rows = &AppendNew<RFArrayNode<SsRowInfo>>();
    RFArrayNode<SsColInfo>* const columns = &AppendNew<RFArrayNode<SsColInfo>>();
    RFArrayNode<SsMergeCell>* const merges = &AppendNew<RFArrayNode<SsMergeCell>>();
    SsShProt* const protection = &AppendNew<SsShProt>();
    RFArrayNode<SsShProtRange>* const protectedRanges = &AppendNew<RFArrayNode<SsShProtRange>>();
    RFArrayNode<SsHpLink>* const hyperlinks = &AppendNew<RFArrayNode<SsHpLink>>();
    SsRowBrkTbl* const rowBreaks = &AppendNew<SsRowBrkTbl>();
    SsColBrkTbl* const columnBreaks = &AppendNew<SsColBrkTbl>();
    RFArrayNode<SsShWinInfo>* const windows = &AppendNew<RFArrayNode<SsShWinInfo>>();
    SsWSBOOL* const flags = &AppendNew<SsWSBOOL>();
    SsAutoFilterTbl* const autoFilter = &AppendNew<SsAutoFilterTbl>();
    RFArrayNode<SsDataValidation>* const validations = &AppendNew<RFArrayNode<SsDataValidation>>();
    SsComments* const comments = &AppendNew<SsComments>();
    SsPage* const page = &AppendNew<SsPage>();
    std::vector<SsConditionalFormatting*> conditionalFormats;

    std::vector<SsImg> pictures;
    VmlShapeList vmlShapes;
    ShapeTypeIndex shapeTypes;
    std::vector<ShapeRule> shapeRules;
};
