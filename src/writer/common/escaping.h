#pragma once

// Every text that comes from a workbook passes through one of these on its way into the page.

#include "base/text/ws_string.h"

namespace cell_escaping {

// The entity that stands for a character of markup; empty for any other character.
constexpr WStringView EntityOf(char16_t c) {
    switch (c) {
    case '"':
        return u"&quot;";
    case '<':
        return u"&lt;";
    case '>':
        return u"&gt;";
    case '&':
        return u"&amp;";
    default:
        return {};
    }
}

// A reader turns every character of a space run into a space, so a no-break space of the value stays out of it.
constexpr bool BelongsInSpaceRun(char16_t c) {
    constexpr char16_t kFirstPlainControl = 0x14;
    return c == ' ' || (c < kFirstPlainControl && c != '\n');
}

inline constexpr WStringView kOpenRun = u"<span style='mso-spacerun:yes'>";
inline constexpr WStringView kCloseRun = u"</span>";

}  // namespace cell_escaping

// True for a text that stands in a cell's content as it is.
bool IsPlainCellText(WStringView text);
// The text as the content of a cell. White space goes into spans that tell a reader to keep it.
WsString EscapeCellText(const WsString& text);
void AppendEscapedCellText(WString& out, WStringView text);

// Hands `put` the escaped text in order, as pieces: runs of the text's own characters, and the markup that stands for
// the others.
template <class Put>
void ForEachEscapedCellPiece(WStringView plain, Put&& put) {
    using namespace cell_escaping;
    bool inRun = false;
    // Where the characters that stand as they are, and have not been handed on yet, begin.
    size_t asIs = 0;
    const auto putUpTo = [&](size_t end) {
        if (end > asIs)
            put(plain.substr(asIs, end - asIs));
    };
    for (size_t i = 0; i < plain.size(); ++i) {
        const char16_t c = plain[i];
        if (BelongsInSpaceRun(c) != inRun) {
            putUpTo(i);
            asIs = i;
            inRun = !inRun;
            put(inRun ? kOpenRun : kCloseRun);
        }
        constexpr char16_t kNoBreakSpaceText[] = {kNoBreakSpace, 0};
        WStringView markup;
        if (c == kNoBreakSpace)
            markup = u"&nbsp;";
        else if (inRun)
            markup = kNoBreakSpaceText;
        else if (c == '\n')
            markup = u"<br>";
        else
            markup = EntityOf(c);
        if (!markup.empty()) {
            putUpTo(i);
            put(markup);
            asIs = i + 1;
        }
    }
    putUpTo(plain.size());
    if (inRun)
        put(kCloseRun);
}

namespace writer {

// The text as an attribute value, with its quotation marks.
WString QuoteAttribute(WStringView text);

// The values of font-family and of mso-number-format in the style sheet.
WString FontFamilyValue(WStringView face);
WString NumberFormatValue(WStringView format);

}  // namespace writer
