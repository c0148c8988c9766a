#pragma once

// The actions that read a page's settings. Each finds its book or its sheet in the target.

#include "import/model/records/ss_book.h"
#include "import/transform/transformer.h"

// The document root: makes the book, with its palette and the settings of x:ExcelWorkbook.
class KActionSsDocument final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// html: makes a sheet, with the page set-up of the @page rule.
class KActionSsHtmlDocument final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// x:ExcelWorksheet: the first describes the page's own sheet, each further one adds a sheet.
class KActionSsHtmlExcelSheet final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// x:ExcelName: a defined name.
class KActionSsHtmlExcelDefineName final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// o:OfficeDocumentSettings: the colours that the page changes in the palette.
class KActionSsHtmlOfficeDocumentSettings final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// o:shapelayout: the rules that tie connectors to shapes.
class KActionSsHtmlOfficeShapelayout final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// x:WorksheetOptions: window, panes, selection, protection and default sizes.
class KActionSsHtmlExcelWSOpt final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// x:Print: paper, scaling and what is printed.
class KActionSsHtmlExcelPrint final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// x:PageBreaks.
class KActionSsHtmlWsPageBreaks final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// x:ConditionalFormatting.
class KActionSsHtmlExcelCF final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// x:DataValidation.
class KActionSsHtmlDataValidation final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};
