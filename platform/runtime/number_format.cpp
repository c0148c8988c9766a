/*
 * Checks number format codes and sorts them into categories. The compile functions go through
 * Compile to Parse, which walks the code with ReadItem, gathers what it finds in SectionTraits and
 * lets the first section alone decide the category. The result is a heap object that the caller
 * owns and gives back through _XNFRelease; the functions that query it leave it unchanged.
 */
#include "nvo/number_format.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "format_code.h"
#include "win32/variant.h"

namespace {

using ov::NumberCategory;

constexpr int kMostSections = 4;
constexpr std::u16string_view kGeneral = u"general";

// Parse treats the two alike except that Page also accepts '!' as an escape.
enum class Dialect { Application, Page };

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Only the text is folded to lower case, so the word must be given in lower case. A text shorter
// than the word does not match.
bool StartsWithWord(std::u16string_view text, std::u16string_view lowerCaseWord) {
    return std::ranges::equal(text.substr(0, lowerCaseWord.size()), lowerCaseWord, {}, Lower);
}

// What the items of a section have shown it to be.
struct SectionTraits {
    // An m is kept apart because it can be a month or a minute; Category settles it once the whole
    // section has been read.
    bool literal = false, general = false, digits = false, percent = false, exponent = false, slash = false,
         currency = false, text = false, date = false, monthOrMinute = false, time = false;

    // [$€-407] names a currency, but [$-409] has nothing between the dollar sign and the hyphen
    // and does not. [h] or [mm] is a time; other brackets, such as [Red], leave no trace.
    void NoteBracket(std::u16string_view content) {
        if (content.starts_with(u'$'))
            currency = currency || (content.size() > 1 && content[1] != u'-');
        else if (!content.empty() && content.find_first_not_of(u"hHmMsS") == std::u16string_view::npos)
            time = true;
    }

    void NoteCharacter(char16_t c) {
        const auto isOneOf = [c](std::u16string_view set) { return set.find(Lower(c)) != std::u16string_view::npos; };
        literal = true;
        digits |= isOneOf(u"0#?");
        percent |= c == u'%';
        slash |= c == u'/';
        currency |= isOneOf(u"$£¥€￥");
        text |= c == u'@';
        date |= isOneOf(u"yd");
        monthOrMinute |= isOneOf(u"m");
        time |= isOneOf(u"hs");
    }

    // The first row that applies wins, so the order matters: "$0.00E+00" has digits, a currency
    // and an exponent and is Scientific. An m counts as a month only when no hour or second is
    // present, so "mmm" is a Date and "h:mm" a Time.
    NumberCategory Category() const {
        const std::pair<bool, NumberCategory> byPrecedence[] = {
            {general, NumberCategory::General},
            {date || (monthOrMinute && !time), NumberCategory::Date},
            {time, NumberCategory::Time},
            {text, NumberCategory::Text},
            {digits && exponent, NumberCategory::Scientific},
            {digits && percent, NumberCategory::Percentage},
            {digits && slash, NumberCategory::Fraction},
            {digits && currency, NumberCategory::Currency},
            {digits, NumberCategory::Number},
            {literal, NumberCategory::Literal},
        };
        for (const auto& [applies, category] : byPrecedence) {
            if (applies)
                return category;
        }
        return NumberCategory::Empty;
    }
};

// Notes the item that `rest` starts with and answers its length; nothing when it is never closed.
std::optional<size_t> ReadItem(std::u16string_view rest, SectionTraits& traits) {
    const char16_t first = rest.front();
    if (first == u'"' || first == u'[') {
        // The search starts behind the opening character, since a closing quote looks just like an
        // opening one.
        const size_t end = rest.find(first == u'[' ? u']' : u'"', 1);
        if (end == std::u16string_view::npos)
            return std::nullopt;
        if (first == u'[')
            traits.NoteBracket(rest.substr(1, end - 1));
        else
            traits.literal = true;
        return end + 1;
    }
    // The character behind the mark belongs to it, so an escaped semicolon starts no section. A
    // mark that ends the code has no partner and is noted as a plain character.
    if (rest.size() > 1 && (first == u'\\' || first == u'_' || first == u'*')) {
        traits.literal = true;
        return 2;
    }
    if (StartsWithWord(rest, kGeneral)) {
        traits.general = true;
        return kGeneral.size();
    }
    // The sign is part of the item; an e without one falls through to the plain characters.
    if (StartsWithWord(rest, u"e+") || StartsWithWord(rest, u"e-")) {
        traits.exponent = true;
        return 2;
    }
    traits.NoteCharacter(first);
    return 1;
}

std::optional<ov::NumberFormat> Parse(std::u16string_view source, Dialect dialect) {
    ov::NumberFormat format{std::u16string(source), {1, NumberCategory::General}};
    std::u16string& text = format.text;
    SectionTraits first;
    SectionTraits later;
    for (size_t at = 0; at < text.size();) {
        // The escape is rewritten in the stored text before ReadItem sees it, so "0!x" is kept as
        // "0\x". A final '!' stays as it is.
        if (dialect == Dialect::Page && text[at] == u'!' && at + 1 < text.size())
            text[at] = u'\\';
        // Semicolons in quotes, brackets or escapes do not get here, as ReadItem has stepped over
        // them. The count rises before the semicolon is noted, so the semicolon goes to the later
        // sections: ";;;" has four sections and its first is Empty, while a fourth semicolon makes
        // five and fails.
        if (text[at] == u';' && ++format.sections.count > kMostSections)
            return std::nullopt;
        const std::optional<size_t> length =
            ReadItem(std::u16string_view(text).substr(at), format.sections.count == 1 ? first : later);
        if (!length)
            return std::nullopt;
        at += *length;
    }
    // An empty code keeps the General set at the start, where Category would answer Empty.
    if (!text.empty())
        format.sections.category = first.Category();
    // The word takes up seven characters, so a code of that length that contains it is nothing
    // else, in whatever letter case.
    if (text.size() == kGeneral.size() && first.general)
        text = _XNFGetOvStr(0);
    return format;
}

// A null argument leaves the output untouched, while a code that does not parse sets it to null.
HRESULT Compile(const char16_t* text, Dialect dialect, ov::NumberFormat** out) {
    if (!text || !out)
        return E_INVALIDARG;
    std::optional<ov::NumberFormat> format = Parse(text, dialect);
    *out = format ? std::make_unique<ov::NumberFormat>(std::move(*format)).release() : nullptr;
    return format ? S_OK : E_FAIL;
}

}  // namespace

HRESULT _XNFCompile(const char16_t* text, ov::NumberFormat** out, const ov::NumberFormatOptions*) {
    return Compile(text, Dialect::Application, out);
}

HRESULT _XNFCompileForOV(const char16_t* text, ov::NumberFormat** out, const ov::NumberFormatOptions*) {
    return Compile(text, Dialect::Application, out);
}

HRESULT _XNFCompileForExcel(const char16_t* text, ov::NumberFormat** out, const ov::NumberFormatOptions*) {
    return Compile(text, Dialect::Page, out);
}

// Gives the text as Parse left it, which can differ from what was compiled. The caller frees the
// string.
HRESULT _XNFUnCompile(const ov::NumberFormat* format, BSTR* out, const ov::NumberFormatOptions*) {
    if (!format || !out)
        return E_INVALIDARG;
    *out = SysAllocString(format->text);
    return S_OK;
}

// Pages take the application's escapes as they are.
HRESULT _XNFUnCompileForExcel(const ov::NumberFormat* format, BSTR* out, const ov::NumberFormatOptions* options) {
    return _XNFUnCompile(format, out, options);
}

// Matches the make_unique in Compile; null is allowed.
void _XNFRelease(ov::NumberFormat* format) {
    std::default_delete<ov::NumberFormat>()(format);
}

HRESULT _XNF_GetSectsInfo(const ov::NumberFormat* format, ov::NumberFormatSections* out) {
    if (!format || !out)
        return E_INVALIDARG;
    *out = format->sections;
    return S_OK;
}

// "@" qualifies; "@;@" has two sections, and a quoted text alone is Literal, so neither does.
HRESULT _XNF_OV_IsSingleStringSect(const ov::NumberFormat* format, int* single) {
    if (!format || !single)
        return E_INVALIDARG;
    *single = format->sections.count == 1 && format->sections.category == NumberCategory::Text;
    return S_OK;
}
