#pragma once

#include <memory>

#include "base/text/text_map.h"
#include "import/transform/transformer.h"
#include "writer/page/table_index.h"

// Gets a td ready to be written: its size, the far borders of a merged area, and its text as markup.
class KActionTD final : public ITsfmTemplAction {
public:
    explicit KActionTD(std::shared_ptr<writer::TableIndex> table) : table_(std::move(table)) {}

    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;

private:
    // The lines that a cell spans along one axis. A span counts only those that are written, and so does this.
    struct Extent {
        int64_t pixels = 0;
        bool isComplete = false;
    };
    struct RowExtent : Extent {
        const RFNode* lastRow = nullptr;
    };
    struct ColumnExtent : Extent {
        int32_t lastColumn = 0;
    };
    struct SizeTexts {
        WsString pixels;
        WsString points;
    };

    struct LineSize {
        bool isHidden = false;
        int32_t pixels = 0;
    };
    struct RowFacts {
        const HtmlNode* row = nullptr;
        bool isHidden = false;
        RowExtent extent;
    };
    struct LastSize {
        int64_t pixels = 0;
        const SizeTexts* texts = nullptr;
    };

    void FitIntoTable(HtmlNode& cell, const HtmlNode& row);
    void SelectTable(const RFNode& table);
    static RowExtent MeasureRows(const HtmlNode& firstRow, int32_t span);
    ColumnExtent MeasureColumns(int32_t firstColumn, int32_t span) const;
    void SetSize(HtmlNode& cell, HtmlNode* style, Attr id, int64_t pixels);
    void CopyFarBorders(HtmlNode& style, const HtmlNode& lastCell);
    void IndexRules(const RFNode& nodeInPage);

    std::shared_ptr<writer::TableIndex> table_;
    // Of the table whose cells are being fitted: its columns, and the row of the last cell.
    const RFNode* sizedTable_ = nullptr;
    std::vector<LineSize> columnSizes_;
    RowFacts singleRow_;
    // The map's elements stay where they are as it grows.
    std::unordered_map<int64_t, SizeTexts> sizeTexts_;
    LastSize lastHeight_;
    LastSize lastWidth_;
    std::optional<TextMap<const HtmlNode*>> rulesBySelector_;
};
