/*
 * Compares, searches, trims, splits and cleans text, with one set of templates serving both the
 * 16-bit and the 8-bit overloads. Case-blind work goes through a single letter test, so equality,
 * prefixes, suffixes and searches agree on what matches. Trimming and splitting return views,
 * which hold only as long as the caller's text does. Style text is cleaned in several passes whose
 * order matters, and a small quote tracker is shared by that cleaning and by splitting at a
 * character.
 */
#include "base/text/text.h"

namespace {

template <class Char>
using View = std::basic_string_view<Char>;

constexpr auto kSameLetter = [](auto left, auto right) { return LowerAscii(left) == LowerAscii(right); };

template <class Char>
std::basic_string<Char> Lowered(View<Char> text) {
    std::basic_string<Char> lowered(text);
    for (Char& c : lowered)
        c = LowerAscii(c);
    return lowered;
}

template <class Char>
bool SameLetters(View<Char> left, View<Char> right) {
    // Both ends are given, so texts of different lengths are unequal rather than read past the
    // shorter one.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), kSameLetter);
}

template <class Char>
View<Char> Tail(View<Char> text, size_t length) {
    // The length is capped, as substr throws for a start past the end. A text shorter than the
    // suffix comes back whole and then fails on length.
    return text.substr(text.size() - std::min(length, text.size()));
}

template <class Char>
size_t FindLetters(View<Char> text, View<Char> wanted, size_t from) {
    if (from > text.size())
        return text.npos;
    const auto found = std::search(text.begin() + from, text.end(), wanted.begin(), wanted.end(), kSameLetter);
    // An empty wanted text is found at `from`, even at the very end, where the result of the
    // search alone would look like a miss.
    return found != text.end() || wanted.empty() ? found - text.begin() : text.npos;
}

template <class Char, class Predicate>
View<Char> TrimIf(View<Char> text, Predicate isSpace) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    // Text that is all white space is already empty here, hence the second test for it.
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Follows a text character by character and knows when it is inside "..." or '...'.
class QuoteTracker {
public:
    // Call it before asking IsInside: an opening quote then counts as inside and a closing one as
    // outside. The other kind of quote is ignored within a quotation, so "it's" stays one.
    void Pass(char16_t c) {
        if (c == open_)
            open_ = 0;
        else if (!open_ && (c == '"' || c == '\''))
            open_ = c;
    }

    bool IsInside() const { return open_ != 0; }

private:
    char16_t open_ = 0;
};

constexpr bool IsTabOrLineBreak(char16_t c) {
    return c == '\t' || c == '\n' || c == '\r';
}

WString WithoutLineBreaks(WStringView text) {
    WString joined;
    joined.reserve(text.size());
    QuoteTracker quotes;
    for (const char16_t c : text) {
        quotes.Pass(c);
        if (!IsTabOrLineBreak(c))
            joined += c;
        else if (!quotes.IsInside() && !joined.ends_with(' '))
            joined += ' ';
    }
    return joined;
}

void AddPiece(std::vector<WStringView>& pieces, WStringView text, size_t start, size_t end, size_t kept = 0) {
    // Emptiness is judged without the kept separator, so "a;;b" split with separators kept gives
    // "a;" and "b".
    if (end > start)
        pieces.push_back(text.substr(start, end - start + kept));
}

}  // namespace

WString ToLowerAscii(WStringView text) {
    return Lowered(text);
}

std::string ToLowerAscii(std::string_view text) {
    return Lowered(text);
}

int CompareNoCase(WStringView left, WStringView right) {
    const auto [inLeft, inRight] = std::mismatch(left.begin(), left.end(), right.begin(), right.end(), kSameLetter);
    // One text ran out: the shorter sorts first, so "ab" against "ABC" gives 0 - 1 = -1, and equal
    // texts give 0.
    if (inLeft == left.end() || inRight == right.end())
        return (inLeft != left.end()) - (inRight != right.end());
    return LowerAscii(*inLeft) - LowerAscii(*inRight);
}

bool EqualsNoCase(WStringView left, WStringView right) {
    return SameLetters(left, right);
}

bool EqualsNoCase(std::string_view left, std::string_view right) {
    return SameLetters(left, right);
}

bool StartsWithNoCase(WStringView text, WStringView prefix) {
    return SameLetters(text.substr(0, prefix.size()), prefix);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return SameLetters(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(WStringView text, WStringView suffix) {
    return SameLetters(Tail(text, suffix.size()), suffix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return SameLetters(Tail(text, suffix.size()), suffix);
}

size_t FindNoCase(WStringView text, WStringView wanted, size_t from) {
    return FindLetters(text, wanted, from);
}

size_t FindNoCase(std::string_view text, std::string_view wanted, size_t from) {
    return FindLetters(text, wanted, from);
}

WStringView Trim(WStringView text) {
    return TrimIf(text, [](char16_t c) { return IsSpace(c); });
}

std::string_view Trim(std::string_view text) {
    return TrimIf(text, [](char c) { return IsAsciiSpace(c); });
}

WString ReplaceAll(WStringView text, WStringView find, WStringView replacement) {
    WString result;
    size_t start = 0;
    // The search goes on after each match in the source, so replacements are not searched again:
    // "aa" to "b" turns "aaa" into "ba". An empty search text would match without end, so it
    // leaves the text as it is.
    for (size_t at; !find.empty() && (at = text.find(find, start)) != text.npos; start = at + find.size())
        result.append(text, start, at - start).append(replacement);
    return result.append(text, start);
}

void StripBlockComments(WString& text) {
    WString kept;
    size_t start = 0;
    for (size_t open; (open = text.find(u"/*", start)) != text.npos;) {
        const size_t close = text.find(u"*/", open + 2);
        if (close == text.npos)
            break;
        kept.append(text, start, open - start);
        start = close + 2;
    }
    if (start > 0)
        text = std::move(kept.append(text, start));
}

WString StripCommentMarkup(WStringView text) {
    WString bare = ReplaceAll(ReplaceAll(text, u"<!--", u""), u"-->", u"");
    // Comments go first: an apostrophe inside one opens no quotation.
    StripBlockComments(bare);
    // Trimmed first, or line breaks at the ends would turn into spaces.
    return WithoutLineBreaks(Trim(bare));
}

std::vector<WStringView> SplitByString(WStringView text, WStringView separator, bool keepSeparator) {
    std::vector<WStringView> pieces;
    size_t start = 0;
    for (size_t at; !separator.empty() && (at = text.find(separator, start)) != text.npos;
         start = at + separator.size())
        AddPiece(pieces, text, start, at, keepSeparator ? separator.size() : 0);
    AddPiece(pieces, text, start, text.size());
    return pieces;
}

std::vector<WStringView> SplitByChar(WStringView text, char16_t separator) {
    std::vector<WStringView> pieces;
    QuoteTracker quotes;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        quotes.Pass(text[i]);
        // With ';', the text "x;y";z gives "x;y" in its quotes and then z. After a quote that is
        // never closed, nothing more is split.
        if (text[i] == separator && !quotes.IsInside()) {
            AddPiece(pieces, text, start, i);
            start = i + 1;
        }
    }
    AddPiece(pieces, text, start, text.size());
    return pieces;
}

bool IsNumericString(WStringView text) {
    // The search skips a leading '-', so "-1.5" passes while "1-5" fails. The number of points is
    // not checked: "1.2.3" passes too.
    return !text.empty() && text.find_first_not_of(u"0123456789.", text.front() == '-' ? 1 : 0) == text.npos;
}
