#pragma once

// Every text that comes from a workbook passes through one of these on its way into the page.

#include "frame/base/text/ws_string.h"

// The text as the content of a cell. White space goes into spans that tell a reader to keep it.
WsString EscapeCellText(const WsString& text);
// The same for a page that is being written: the text itself when it needs no escaping, else the escaped text in
// `room`, which is reused from cell to cell.
WStringView EscapeCellTextInto(WStringView text, WString& room);
void AppendEscapedCellText(WString& out, WStringView text);

namespace writer {

// The text as an attribute value, with its quotation marks.
WString QuoteAttribute(WStringView text);

// The values of font-family and of mso-number-format in the style sheet.
WString FontFamilyValue(WStringView face);
WString NumberFormatValue(WStringView format);

}  // namespace writer
