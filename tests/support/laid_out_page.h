#pragma once

#include "support/documents.h"

// A page after the style and layout passes.
class LaidOutPage {
public:
    explicit LaidOutPage(std::string_view page);

    RFDocument& Document() const { return *document_; }
    // That of the first body.
    const BodyGrid& Grid() const;
    // The style of the n-th cell.
    const cssengine::Attribute& StyleOfCell(size_t n) const;

    // Every cell with its text, as in "A1=a B1:C2=b|c D1=_". A line feed is |, and a placeholder is _.
    std::string Cells() const;

private:
    RefPtr<RFDocument> document_;
};

// The text that a cell shows of the node.
std::string CellText(const RFNode& node);
