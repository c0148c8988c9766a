/*
 * Mends and numbers sheet names so that no two match, cuts titles out of paths, and quotes names
 * for references. Take mends a name before looking it up, so two wishes that end as one valid name
 * still clash. The lookup ignores the case of ASCII letters.
 */
#include "import/context/sheet_names.h"

#include <algorithm>

#include "nvo/sheet_name.h"
#include "win32/number_text.h"

namespace {

WString MakeValid(WStringView name) {
    char16_t buffer[ov::kSheetNameBufferSize] = {};
    name.copy(buffer, std::size(buffer) - 1);
    if (!IsValidSheetName(buffer))
        ValidateSheetName(buffer);
    return buffer;
}

WString WithNumber(WStringView name, int number) {
    // The name gives way to the suffix: for " (2)" it is cut to four characters below the limit.
    const WString suffix = u" (" + IntegerToText(number) + u")";
    return WString(ov::CutSheetName(name, ov::kMaxSheetNameLength - suffix.size())) + suffix;
}

// Letters, and whatever lies past the punctuation of ASCII and Latin-1.
bool IsNameCharacter(char16_t c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'_' || c == u'.' || (c >= u'À' && !IsSpace(c));
}

// Such as "Q1", "R2C3" or "C".
bool LooksLikeReference(WStringView name) {
    constexpr size_t kMostColumnLetters = 3;
    const auto digits = std::ranges::find_if_not(name, IsAsciiLetter);
    const bool isA1 = digits != name.end() && static_cast<size_t>(digits - name.begin()) <= kMostColumnLetters &&
                      std::all_of(digits, name.end(), IsAsciiDigit);
    return isA1 || name.find_first_not_of(u"RrCc0123456789") == WStringView::npos;
}

}  // namespace

WString SheetNamer::Take(WStringView wanted) {
    const WString name = MakeValid(wanted);
    const auto [entry, isNew] = taken_.try_emplace(ToLowerAscii(name), 1);
    if (isNew)
        return name;

    // With "Data" taken, "data" becomes "data (2)" and the next "Data" gets "Data (3)". Numbered
    // names are entered too, so a later wish for one of them clashes as well.
    int& number = entry->second;
    WString numbered;
    do {
        numbered = WithNumber(name, ++number);
    } while (!taken_.try_emplace(ToLowerAscii(numbered), 1).second);
    return numbered;
}

WStringView FileTitleOf(WStringView path) {
    const size_t separator = path.find_last_of(u"/\\");
    const WStringView file = separator == WStringView::npos ? path : path.substr(separator + 1);
    // Without a dot rfind gives npos and the whole name stays; "a.b.htm" gives "a.b".
    return file.substr(0, file.rfind(u'.'));
}

WString QuoteSheetName(WStringView name) {
    // An empty name counts as a reference, so front() is not reached for it.
    const bool isPlain = !LooksLikeReference(name) && std::ranges::all_of(name, IsNameCharacter) &&
                         !IsAsciiDigit(name.front()) && name.front() != u'.';
    return isPlain ? WString(name) : u'\'' + ReplaceAll(name, u"'", u"''") + u'\'';
}
