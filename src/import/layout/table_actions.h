#pragma once

// The actions for tables. A col, row or cell that stands outside a table is a plain block.

#include "import/layout/gta_action.h"

namespace layout {

// Gives the table a row of the grid around it, to be divided when that grid is flattened.
class KActionGtaTable final : public GtaAction {
public:
    using GtaAction::GtaAction;
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// Adds the columns that the col describes.
class KActionGtaCol final : public GtaAction {
public:
    using GtaAction::GtaAction;
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// Has the cells placed in the next row.
class KActionGtaTR final : public GtaAction {
public:
    using GtaAction::GtaAction;
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// Places a td or th. Content with a structure of its own becomes a nested grid.
class KActionGtaTD final : public GtaAction {
public:
    using GtaAction::GtaAction;
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;

private:
    // The borders, alignment and "border:none" that a cell takes from its table and row, which leave it another
    // style, and the sizes of that style.
    CssSizes TakeTableAndRowStyles(HtmlTD& cell, const TableGrid& table, const HtmlAttr* style);
    std::unique_ptr<GtaGrid> LayOutContent(HtmlTD& cell, const GtaCell& placed, ITsfmBuilder& builder);

    // The combination of the above met last in a column, by the column's number. The cells of a column mostly repeat
    // one, whose outcome is then taken as a whole. The styles are held, so that their addresses stay their own.
    struct RecentStyles {
        RefPtr<cssengine::Attribute> cell;
        RefPtr<cssengine::Attribute> table;
        Alignment row;
        bool clearsBorders = false;
        RefPtr<cssengine::Attribute> result;
        CssSizes sizes;
    };
    std::array<RecentStyles, 64> recentStyles_{};
};

}  // namespace layout
