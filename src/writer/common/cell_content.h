#pragma once

// Fills a td. Its text and its runs stay raw until the page is written.

#include "import/dom/text_node.h"
#include "writer/common/format_css.h"

namespace writer {

// What one format gives to each of its cells.
struct CellStyle {
    WsString className;
    CssDeclarations inlineStyle;
    // The inline style as one text that all the cells share, when it can be; empty when each cell has its own. A
    // cell holds it in place of a style of its own, and the page gives it the cell's size.
    WsString sharedInlineStyle;
    // A style attribute cannot raise or lower text, so a font that does comes as a run over all of it.
    WsString scriptFontClass;
};

// A cell's text once it has been escaped.
class MarkupText final : public RFTextNode {
public:
    explicit MarkupText(const WsString& rawText);

    const WsString& RawText() const { return rawText_; }

private:
    WsString rawText_;
};

// The node as a text, found as AsElement finds an element.
inline const RFTextNode* AsText(const RFNode* node) {
    if (node && &typeid(*node) == &typeid(MarkupText))
        return static_cast<const MarkupText*>(node);
    return NodeCast<RFTextNode>(node);
}

void WriteCellClass(HtmlNode& cell, const CellStyle& style);
// The text stays raw until the page is written, as runs count their places in it.
void AppendCellText(HtmlNode& cell, WsString text);
// Escapes the text at once when nothing can be joined to it: it has no runs, and the cell has no other text.
void AppendSoleCellText(HtmlNode& cell, const WsString& text, bool hasRuns);
// Makes the escaped text of a cell that is filled once more raw again, so that all its texts and runs are joined as
// they would have been.
void ReopenCell(HtmlNode& cell);
void SetRun(HtmlNode& run, int32_t start, WsString fontClass);

// Makes room at once for the attributes that a filled cell has by the time it is written.
void ReserveCellAttributes(HtmlNode& cell);

constexpr WStringView BooleanText(bool value) {
    return value ? u"TRUE" : u"FALSE";
}

}  // namespace writer
