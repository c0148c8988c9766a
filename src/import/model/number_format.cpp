#include "import/model/number_format.h"

#include <new>

#include "import/model/css_text.h"
#include "import/model/text_table.h"
#include "nvo/settings.h"
#include "win32/variant.h"

namespace {

constexpr WStringView kYesNo = uR"("Yes";"Yes";"No")";
constexpr WStringView kTrueFalse = uR"("True";"True";"False")";
constexpr WStringView kOnOff = uR"("On";"On";"Off")";

constexpr TextRow<WStringView> kNamedFormats[] = {
    {u"Fixed", u"0.00"},
    {u"Standard", u"#,##0.00"},
    {u"Percent", u"0.00%"},
    {u"Scientific", u"0.00E+00"},
    {u"Short Date", u"yyyy-m-d"},
    {u"Long Date", uR"(yyyy"年"m"月"d"日")"},
    {u"Medium Date", u"d-mmm-yy"},
    {u"Medium Time", u"h:mm AM/PM"},
    {u"Long Time", u"h:mm:ss AM/PM"},
    {u"Short Time", u"h:mm"},
    {u"General Date", u"yyyy-m-d h:mm"},
    {uR"(Yes\/No)", kYesNo},
    {u"Yes/No", kYesNo},
    {uR"(True\/False)", kTrueFalse},
    {u"True/False", kTrueFalse},
    {uR"(On\/Off)", kOnOff},
    {u"On/Off", kOnOff},
    {uR"(m\/d\/yy)", u"m-d-yy"},
};

constexpr TextRow<WStringView> kDateRewrites[] = {{uR"(y\/m)", u"yyyy-m"}, {uR"(m\/d)", u"m-d"}};

constexpr TextRow<char16_t> kQuoteEscapes[] = {
    {uR"(\0022)", u'"'},  {uR"(\022)", u'"'},  {uR"(\22)", u'"'},
    {uR"(\0027)", u'\''}, {uR"(\027)", u'\''}, {uR"(\27)", u'\''},
};

constexpr WStringView kEscapedEnglishTag = uR"(\[ENG\])";
constexpr WStringView kDoubledBackslash = uR"(\\)";

// In the format codes of pages this makes the next character a literal.
constexpr char16_t kLiteralMark = u'!';

void EraseFirst(WString& text, WStringView piece) {
    if (const size_t position = text.find(piece); position != WString::npos)
        text.erase(position, piece.size());
}

// Replaces a format's name by its code and answers true; from any other text it only takes the language tag.
bool LookupNamedFormat(WString& text) {
    if (const auto code = LookupTextNoCase(kNamedFormats, text)) {
        text = *code;
        return true;
    }
    EraseFirst(text, kEscapedEnglishTag);
    EraseFirst(text, u"[ENG]");
    if (const auto code = LookupText(kDateRewrites, text))
        text = *code;
    return false;
}

bool StripEngPrefix(WString& text) {
    if (!StartsWithNoCase(text, kEscapedEnglishTag))
        return false;
    text.erase(0, kEscapedEnglishTag.size());
    return true;
}

const TextRow<char16_t>* MatchQuoteEscape(WStringView text) {
    for (const auto& escape : kQuoteEscapes) {
        if (text.starts_with(escape.text))
            return &escape;
    }
    return nullptr;
}

// A character that stands for itself in a format code, with or without a mark.
bool IsPlain(char16_t c) {
    return WStringView(u"-$ 123456789cfijklopqtuvwxz").find(LowerAscii(c)) != WStringView::npos;
}

// Writes what the doubled backslash at `position` stands for, and answers how many characters that took.
size_t UnescapeLiteral(WStringView text, size_t position, WString& out) {
    const WStringView rest = text.substr(position + kDoubledBackslash.size());
    if (rest.empty())
        return kDoubledBackslash.size();
    if (IsPlain(rest[0])) {
        out += rest[0];
        return kDoubledBackslash.size() + 1;
    }
    if (rest.starts_with(u"\\(") || rest.starts_with(u"\\)") || rest.starts_with(u"\\/")) {
        out += rest[1];
        return kDoubledBackslash.size() + 2;
    }
    const bool betweenQuotes = position > 0 && text[position - 1] == u'"' && rest[0] == u'"';
    out += betweenQuotes ? u'\\' : kLiteralMark;
    return kDoubledBackslash.size();
}

WString UnescapeNumberFormat(WStringView text, bool slashToDash) {
    WString out;
    bool inQuotes = false;
    for (size_t position = 0; position < text.size();) {
        const WStringView rest = text.substr(position);
        if (rest[0] != u'\\') {
            out += text[position++];
        } else if (const auto* quote = MatchQuoteEscape(rest)) {
            out += quote->value;
            inQuotes ^= quote->value == u'"';
            position += quote->text.size();
        } else if (!inQuotes && rest.starts_with(kDoubledBackslash)) {
            position += UnescapeLiteral(text, position, out);
        } else {
            if (rest.size() > 1)
                out += rest[1] == u'/' && slashToDash && !inQuotes ? u'-' : rest[1];
            position += 2;
        }
    }
    return out;
}

// A character that would show a part of the value, or change it, if it lost its mark.
bool NeedsLiteralMark(char16_t c) {
    return IsAsciiLetter(c) ? !IsPlain(c) : WStringView(u"0#?%@*_;").find(c) != WStringView::npos;
}

// A page writes a literal "m" as \\m. Resolving the CSS escapes leaves \m, which the normaliser would take for one
// more CSS escape and turn into a month; so outside quotes such a backslash is doubled again.
WString KeepLiterals(WStringView text) {
    WString out;
    bool inQuotes = false;
    for (size_t position = 0; position < text.size(); ++position) {
        const WStringView rest = text.substr(position);
        const bool isLoneBackslash = rest.size() > 1 && rest[0] == u'\\' && !out.ends_with(u'\\');
        const auto* quote = isLoneBackslash ? MatchQuoteEscape(rest) : nullptr;
        if (isLoneBackslash && !quote && !inQuotes && NeedsLiteralMark(rest[1]))
            out += u'\\';
        inQuotes ^= rest[0] == u'"' || (quote && quote->value == u'"');
        out += rest[0];
    }
    return out;
}

bool Succeeded(HRESULT result) {
    if (result == E_OUTOFMEMORY)
        throw std::bad_alloc();
    return SUCCEEDED(result);
}

}  // namespace

WString NormalizeNumberFormat(WStringView text) {
    WString code(text);
    if (LookupNamedFormat(code))
        return code;
    const bool slashToDash = StripEngPrefix(code);
    return ReplaceAll(UnescapeNumberFormat(code, slashToDash), u"\"￥\"", u"￥");
}

WString ConvertExcelNumberFormat(const WString& code) {
    ov::NumberFormat* compiled = nullptr;
    if (!Succeeded(_XNFCompileForExcel(code.c_str(), &compiled, nullptr)))
        return code;
    const ov::NumberFormatPtr owner(compiled);
    Bstr written;
    return Succeeded(_XNFUnCompile(compiled, written.Put(), GetNumFmtLocaleOptions())) ? WString(written.View()) : code;
}

std::optional<ov::NumberCategory> CategoryOfNumberFormat(const WString& format) {
    ov::NumberFormat* compiled = nullptr;
    if (!Succeeded(_XNFCompile(format.c_str(), &compiled, nullptr)))
        return std::nullopt;
    const ov::NumberFormatPtr owner(compiled);
    ov::NumberFormatSections sections;
    return Succeeded(_XNF_GetSectsInfo(compiled, &sections)) ? std::optional(sections.category) : std::nullopt;
}

const ov::NumberFormatOptions* GetNumFmtLocaleOptions() {
    static const ov::NumberFormatOptions kOptions = [] {
        ov::NumberFormatOptions options;
        if (!_nvo_QueryFeatureState(Feature::NumberFormatOption))
            options.flags |= ov::NumberFormatOptions::kEnglishKeywords;
        _nvo_RegQueryValueExI(RegistryRoot::Suite, u"options", u"DefaultLanguage", kLanguageEnglish, &options.language);
        return options;
    }();
    return &kOptions;
}

WString NumberFormatFromCss(WStringView value) {
    // The host keeps 255 characters. Every style that inherits a longer text would pay for all of it.
    constexpr size_t kLongestValue = 256 * kLongestCssEscape;
    const WString unescaped = UnescapeCssText(WithoutQuotes(value).substr(0, kLongestValue));
    return ConvertExcelNumberFormat(NormalizeNumberFormat(KeepLiterals(unescaped)));
}

bool IsSingleTextSection(const WString& numberFormat) {
    ov::NumberFormat* compiled = nullptr;
    _XNFCompile(numberFormat.c_str(), &compiled, nullptr);
    const ov::NumberFormatPtr owner(compiled);
    int isSingle = 0;
    return compiled && SUCCEEDED(_XNF_OV_IsSingleStringSect(compiled, &isSingle)) && isSingle;
}
