#pragma once

// Fills a td. Its text and its runs stay raw until the page is written.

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

void WriteCellClass(HtmlNode& cell, const CellStyle& style);
void AppendCellText(HtmlNode& cell, WsString text);
void SetRun(HtmlNode& run, int32_t start, WsString fontClass);

// Makes room at once for the attributes that a filled cell has by the time it is written.
void ReserveCellAttributes(HtmlNode& cell);

constexpr WStringView BooleanText(bool value) {
    return value ? u"TRUE" : u"FALSE";
}

}  // namespace writer
