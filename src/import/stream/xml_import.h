#pragma once

#include <vector>

#include "import/model/records/sheet_view.h"
#include "parser/sax.h"

class KHtmlDispath;

// Reads the XML islands of a streamed page. Of the workbook's settings it imports only the worksheets, with their
// names, panes and gridlines. For what would add cells, drawings or checks of values it gives the import up.
class KXmlImport final : public ISaxAccepter {
public:
    explicit KXmlImport(KHtmlDispath& dispatcher) : dispatcher_(dispatcher) {}

    // The content of one conditional comment. `showsHtml`: text and HTML in it would be content of the page.
    void Read(WStringView island, bool showsHtml);

    void StartElement(RFNodeID id) override;
    void EndElement(RFNodeID id) override;
    void Characters(WStringView text) override;
    void Attribute(WStringView, WStringView) override {}
    void Comment(WStringView) override {}
    void SetNodeStyle(cssengine::Attribute*) override {}
    void SetCssEngine(cssengine::CSSParser*) override {}

private:
    void BeginWorksheet();
    void SetFlag(RFNodeID id);
    void SetNumber(RFNodeID id, int32_t number);
    void WriteWorksheetWindow();

    KHtmlDispath& dispatcher_;
    std::vector<RFNodeID> open_;
    bool showsHtml_ = false;
    int worksheetCount_ = 0;
    WString sheetName_;
    // Null outside a worksheet.
    RefPtr<SsShWinInfo> window_;
};
