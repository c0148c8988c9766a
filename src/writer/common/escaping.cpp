#include "writer/common/escaping.h"

#include <array>

#include "base/text/format.h"

using namespace cell_escaping;

namespace {

constexpr bool IsPlainCellCharacter(char16_t c) {
    return !BelongsInSpaceRun(c) && c != '\n' && c != kNoBreakSpace && EntityOf(c).empty();
}

// Every cell's text is tested, so the answers for the characters of markup and of space runs, all of them below '@',
// stand in a table.
constexpr char16_t kPastLowCharacters = u'@';
constexpr auto kPlainLowCharacters = [] {
    std::array<bool, kPastLowCharacters> plain{};
    for (char16_t c = 0; c < kPastLowCharacters; ++c)
        plain[c] = IsPlainCellCharacter(c);
    return plain;
}();

void AppendEscaped(WString& out, char16_t c) {
    if (const WStringView entity = EntityOf(c); !entity.empty())
        out += entity;
    else
        out += c;
}

constexpr bool IsPlainFaceCharacter(char16_t c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == ' ' || c == '-' || c == '_' || c >= 0x80;
}

// Quotes do not protect these: the page's parser, or a simple reader of style sheets, would still act on them.
constexpr bool IsUnsafeInQuotedFace(char16_t c) {
    return c < ' ' || WStringView(u"\"'\\<>;{}*").find(c) != WStringView::npos;
}

// True for the character that would complete "</", "<!" or "->" and so end the style element or its comment.
constexpr bool CompletesMarkup(char16_t previous, char16_t c) {
    return (previous == '<' && (c == '/' || c == '!')) || (previous == '-' && c == '>');
}

// Braces are safe inside the quotes, but a reader that does not know strings would end the rule at them.
constexpr bool IsWrittenAsCodeInNumberFormat(char16_t c) {
    return c < ' ' || c == '"' || c == '\'' || c == '{' || c == '}';
}

}  // namespace

bool IsPlainCellText(WStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](char16_t c) { return c < kPastLowCharacters ? kPlainLowCharacters[c] : c != kNoBreakSpace; });
}

WsString EscapeCellText(const WsString& text) {
    const WStringView plain = text;
    if (IsPlainCellText(plain))
        return text;
    WString out;
    AppendEscapedCellText(out, plain);
    return out;
}

void AppendEscapedCellText(WString& out, WStringView plain) {
    out.reserve(out.size() + plain.size() + kOpenRun.size() + kCloseRun.size());
    ForEachEscapedCellPiece(plain, [&out](WStringView piece) { out += piece; });
}

namespace writer {

WString QuoteAttribute(WStringView text) {
    WString out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char16_t c : text) {
        // A reader would turn these into spaces.
        if (c == '\t' || c == '\n' || c == '\r')
            AppendFormatWString(out, u"&#%d;", int{c});
        else
            AppendEscaped(out, c);
    }
    out += '"';
    return out;
}

WString FontFamilyValue(WStringView face) {
    if (std::all_of(face.begin(), face.end(), IsPlainFaceCharacter))
        return WString(face);

    WString out = u"\"";
    for (const char16_t c : face) {
        if (IsUnsafeInQuotedFace(c))
            AppendFormatWString(out, u"\\%04X", unsigned{c});
        else
            out += c;
    }
    return out + u'"';
}

WString NumberFormatValue(WStringView format) {
    WString escaped;
    char16_t previous = 0;
    for (const char16_t c : format) {
        if (IsWrittenAsCodeInNumberFormat(c)) {
            AppendFormatWString(escaped, u"\\%04X", unsigned{c});
        } else {
            if (c == '#' || c == ';' || c == '.' || c == '\\' || CompletesMarkup(previous, c))
                escaped += '\\';
            escaped += c;
        }
        previous = c;
    }
    // Without a locale of their own, the names of days are to be read as English.
    const bool needsLanguage = Contains(escaped, u"ddd") && !Contains(escaped, u"[$-");
    return (needsLanguage ? u"'[ENG]" : u"'") + escaped + u'\'';
}

}  // namespace writer
