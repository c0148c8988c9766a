/*
 * Compiles a number format code into sections, each a list of typed items with a layout that tells
 * how a number fills them. CompileCode walks the text once, and SectionReader::Read turns the
 * element at each position into items and answers its length. What depends on neighbours waits for
 * Finish, at the end of a section: whether an m is a minute, what a comma does, where a fraction
 * or an exponent lies. The layout refers to items by index, with a negative index for none, so the
 * list must not shift once those are set.
 */
#include "format_code.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace ov::format_code {
namespace {

// Folds ASCII letters only, so the result does not depend on a locale.
char16_t LowerLetter(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Only `text` is folded; a word passed with a capital in it would never match.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view lowerCaseWord) {
    return text.size() >= lowerCaseWord.size() &&
           std::ranges::equal(text.substr(0, lowerCaseWord.size()), lowerCaseWord, {}, LowerLetter);
}

// Relies on the order of the enumerators: a date kind declared outside this range would make its
// section a number.
bool IsDateKind(ItemKind kind) {
    return kind >= ItemKind::Year && kind <= ItemKind::ElapsedSeconds;
}

bool IsHourKind(ItemKind kind) {
    return kind == ItemKind::Hour || kind == ItemKind::ElapsedHours;
}

bool IsSecondKind(ItemKind kind) {
    return kind == ItemKind::Second || kind == ItemKind::ElapsedSeconds;
}

// Reads the number that a condition compares with; what is not a number compares with 0.
double ReadBound(std::u16string_view text) {
    // from_chars reads only char. Spaces are dropped, so "> 10" works, and a character outside
    // ASCII becomes '?', which ends the number.
    std::string narrow;
    for (const char16_t c : text) {
        if (c != u' ')
            narrow += static_cast<char>(c < 0x80 ? c : '?');
    }
    double bound = 0;
    // Reads as far as the number goes, so "10x" gives 10, and leaves `bound` at 0 when there is
    // none.
    std::from_chars(narrow.data(), narrow.data() + narrow.size(), bound);
    return bound;
}

std::optional<Condition> ReadCondition(std::u16string_view content) {
    using Test = Condition::Test;
    // The signs of two characters come first: were "<" tried before "<=", "<=5" would become Less
    // with the bound "=5", which reads as 0.
    constexpr std::pair<std::u16string_view, Test> kTests[] = {
        {u"<=", Test::LessOrEqual}, {u">=", Test::GreaterOrEqual}, {u"<>", Test::NotEqual},
        {u"<", Test::Less},         {u">", Test::Greater},         {u"=", Test::Equal},
    };
    for (const auto& [sign, test] : kTests) {
        if (content.starts_with(sign))
            return Condition{test, ReadBound(content.substr(sign.size()))};
    }
    return std::nullopt;
}

// Counts how often `rest` repeats its first letter, in either case.
int RunOf(std::u16string_view rest) {
    // `rest` must not be empty. For "mMm/d" the answer is 3.
    const char16_t letter = LowerLetter(rest.front());
    int count = 0;
    while (count < static_cast<int>(rest.size()) && LowerLetter(rest[count]) == letter)
        ++count;
    return count;
}

// Fills one section: Read for each element in turn, then Finish once. It keeps a pointer to a
// section that it does not own, so the section must stay where it is until Finish returns.
class SectionReader {
public:
    explicit SectionReader(Section& section) : section_(&section) {}

    // Reads the item that `rest` starts with and answers its length.
    size_t Read(std::u16string_view rest) {
        // `rest` must not be empty. Every branch answers at least 1 and at most the size of
        // `rest`, which keeps the caller's loop moving and within the text.
        const char16_t first = rest.front();
        switch (first) {
        case u'"': {
            // Without a closing quote the literal runs to the end of the code: both "kg" in quotes
            // and an unclosed "kg give the text kg. Two quotes in a row add an empty literal.
            const size_t end = std::min(rest.find(u'"', 1), rest.size());
            AddLiteral(rest.substr(1, end - 1));
            return std::min(end + 1, rest.size());
        }
        case u'\\':
            AddLiteral(rest.substr(1, 1));
            return std::min<size_t>(2, rest.size());
        case u'_':
            // Leaves the room that the next character would take.
            AddLiteral(u" ");
            return std::min<size_t>(2, rest.size());
        case u'*':
            // The character repeats to fill the cell to its width, which a text has not: it is left out.
            return std::min<size_t>(2, rest.size());
        case u'[':
            return ReadBracket(rest);
        case u'0':
        case u'#':
        case u'?':
            // Each placeholder is an item of its own, so 0.00 becomes Digit, Point, Digit, Digit,
            // and the later steps can count them.
            Add(ItemKind::Digit, 1, rest.substr(0, 1));
            hasPlaceholder_ = true;
            return 1;
        case u'.':
            Add(ItemKind::Point, 1, u".");
            return 1;
        case u',':
            Add(ItemKind::Comma, 1, u",");
            return 1;
        case u'%':
            ++section_->layout.percent;
            AddLiteral(u"%");
            return 1;
        case u'/':
            Add(ItemKind::Slash, 1, u"/");
            return 1;
        case u'@':
            Add(ItemKind::Text, 1, u"@");
            return 1;
        default:
            break;
        }
        // Kept apart from literals because the digits may be the denominator of a fraction, as in
        // # ?/16. A 0 never comes here: it has been taken as a placeholder.
        if (first >= u'1' && first <= u'9') {
            AddWritten(first);
            return 1;
        }
        // Must come before the date letters, where a b alone starts a Buddhist year.
        if (LowerLetter(first) == u'b' && rest.size() > 1 && (rest[1] == u'1' || rest[1] == u'2')) {
            // B1 names the Gregorian calendar, B2 the Hijri one.
            section_->isHijri = rest[1] == u'2';
            return 2;
        }
        // Must come before the date letters too, or the e's in the word would be read as years of
        // the era.
        if (StartsWithNoCase(rest, u"general")) {
            Add(ItemKind::General, 1, rest.substr(0, 7));
            return 7;
        }
        if (StartsWithNoCase(rest, u"am/pm") || StartsWithNoCase(rest, u"a/p")) {
            const size_t length = LowerLetter(rest[1]) == u'm' ? 5 : 3;
            Add(ItemKind::AmPm, 1, rest.substr(0, length));
            return length;
        }
        // After a placeholder E+ and E- write an exponent; elsewhere e is the year of the era.
        if ((StartsWithNoCase(rest, u"e+") || StartsWithNoCase(rest, u"e-")) && hasPlaceholder_) {
            Add(ItemKind::Exponent, 1, rest.substr(0, 2));
            return 2;
        }
        constexpr std::pair<char16_t, ItemKind> kDateLetters[] = {
            {u'y', ItemKind::Year},   {u'm', ItemKind::Month},   {u'd', ItemKind::Day},          {u'h', ItemKind::Hour},
            {u's', ItemKind::Second}, {u'e', ItemKind::EraYear}, {u'b', ItemKind::BuddhistYear},
        };
        // A run of one letter is one item, and its count tells the form: yyyy is a Year of 4.
        for (const auto& [letter, kind] : kDateLetters) {
            if (LowerLetter(first) == letter) {
                const int count = RunOf(rest);
                Add(kind, count, rest.substr(0, count));
                return count;
            }
        }
        // Takes one UTF-16 unit at a time; AddLiteral joins them, so a surrogate pair ends up
        // whole in one item.
        AddLiteral(rest.substr(0, 1));
        return 1;
    }

    void Finish() {
        std::vector<Item>& items = section_->items;
        // The flags are taken before the steps below, since FinishDate turns an @ into a literal.
        section_->isText = std::ranges::any_of(items, [](const Item& item) { return item.kind == ItemKind::Text; });
        section_->isDate = std::ranges::any_of(items, [](const Item& item) { return IsDateKind(item.kind); });
        section_->hasGeneral =
            std::ranges::any_of(items, [](const Item& item) { return item.kind == ItemKind::General; });
        // A section with @ shows numbers too when it is not the one for text.
        if (section_->isDate)
            FinishDate();
        else
            FinishNumber();
        // Taken last, because both steps may turn placeholders into literals: a date section ends
        // up with no digits.
        section_->hasDigits = std::ranges::any_of(items, [](const Item& item) { return item.kind == ItemKind::Digit; });
    }

private:
    void Add(ItemKind kind, int count, std::u16string_view text) {
        section_->items.push_back({kind, count, std::u16string(text)});
    }

    // Joins neighbours, so 16 is one item, but 100 is a Written 1 and two Digit zeros.
    void AddWritten(char16_t digit) {
        if (!section_->items.empty() && section_->items.back().kind == ItemKind::Written)
            section_->items.back().text += digit;
        else
            Add(ItemKind::Written, 1, std::u16string_view(&digit, 1));
    }

    void AddLiteral(std::u16string_view text) {
        if (!section_->items.empty() && section_->items.back().kind == ItemKind::Literal)
            section_->items.back().text += text;
        else
            Add(ItemKind::Literal, 1, text);
    }

    // Tags are tried in order: currency, condition, elapsed time. What matches none of them is
    // consumed without leaving an item.
    size_t ReadBracket(std::u16string_view rest) {
        const size_t end = rest.find(u']');
        // An unclosed bracket takes the whole rest of the code as text, semicolons included.
        if (end == std::u16string_view::npos) {
            AddLiteral(rest);
            return rest.size();
        }
        const std::u16string_view content = rest.substr(1, end - 1);
        // The test for empty content matters: all_of holds for no characters, so [] would count as
        // elapsed hours.
        const auto isRunOf = [content](char16_t letter) {
            return !content.empty() &&
                   std::ranges::all_of(content, [letter](char16_t c) { return LowerLetter(c) == letter; });
        };
        // With [$€-407] the symbol is €. With [$kr] no hyphen is found, and the huge count makes
        // substr take all that is left. [$-409] has an empty symbol and adds nothing.
        if (content.starts_with(u'$')) {
            // A currency symbol, then the language it belongs to; the language changes nothing here.
            const std::u16string_view symbol = content.substr(1, content.find(u'-') - 1);
            if (!symbol.empty())
                AddLiteral(symbol);
        } else if (std::optional<Condition> condition = ReadCondition(content)) {
            // A section holds one condition, so a later one replaces an earlier one.
            section_->condition = condition;
        } else if (isRunOf(u'h')) {
            Add(ItemKind::ElapsedHours, static_cast<int>(content.size()), content);
        } else if (isRunOf(u'm')) {
            Add(ItemKind::ElapsedMinutes, static_cast<int>(content.size()), content);
        } else if (isRunOf(u's')) {
            Add(ItemKind::ElapsedSeconds, static_cast<int>(content.size()), content);
        }
        // Colours and other tags leave the text as it is.
        return end + 1;
    }

    // Settles which m is a minute, finds the decimals of seconds, and lets the number's items stand for themselves.
    void FinishDate() {
        std::vector<Item>& items = section_->items;
        // Built apart from `items`, because decimals of seconds fold several items into one while
        // `at` and IsMinute still count in the old list.
        std::vector<Item> settled;
        for (size_t at = 0; at < items.size(); ++at) {
            Item item = items[at];
            if (item.kind == ItemKind::AmPm)
                section_->hasTwelveHours = true;
            // Only m and mm can be minutes; mmm and longer stay months even beside an hour.
            if (item.kind == ItemKind::Month && item.count <= 2 && IsMinute(at))
                item.kind = ItemKind::Minute;
            // Only zeros count here. In ss.00 the point and both zeros become one SubSecond of 2.
            if (item.kind == ItemKind::Point && at + 1 < items.size() && items[at + 1].kind == ItemKind::Digit &&
                items[at + 1].text == u"0" && FollowsSecond(settled)) {
                int decimals = 0;
                while (at + 1 < items.size() && items[at + 1].kind == ItemKind::Digit && items[at + 1].text == u"0") {
                    ++decimals;
                    ++at;
                }
                // Keeps at most three decimals, though all the zeros are consumed: ss.0000 also
                // gives 3. `at` now rests on the last zero, which the loop steps past.
                settled.push_back({ItemKind::SubSecond, std::min(decimals, 3), u""});
                continue;
            }
            // The rest shows as its own text, such as the slashes of m/d/yyyy.
            if (!IsDateKind(item.kind) && item.kind != ItemKind::General)
                item.kind = ItemKind::Literal;
            settled.push_back(std::move(item));
        }
        items = std::move(settled);
    }

    // Looks at the nearest date item on each side: an hour before or a second after makes it a
    // minute. In m/d/yyyy h:mm the first m has only a day after it and stays a month, while mm
    // follows the hour.
    bool IsMinute(size_t at) const {
        const std::vector<Item>& items = section_->items;
        for (size_t before = at; before-- > 0;) {
            if (IsDateKind(items[before].kind)) {
                if (IsHourKind(items[before].kind))
                    return true;
                // Something other than an hour ends the search backwards, but a second after the m
                // can still decide, as in d mm:ss.
                break;
            }
        }
        for (size_t after = at + 1; after < items.size(); ++after) {
            if (IsDateKind(items[after].kind))
                return IsSecondKind(items[after].kind);
        }
        return false;
    }

    // Decimals of a second follow the seconds, or the hours when no minutes come between.
    static bool FollowsSecond(const std::vector<Item>& settled) {
        return !settled.empty() && (IsSecondKind(settled.back().kind) || settled.back().kind == ItemKind::Hour);
    }

    // The order matters. SettleCommas removes items, so it runs before any index is stored;
    // FindFraction needs to know of an exponent; and the placeholders are sorted by both. For
    // 0.00E+00 this gives the integer part "0", the decimals "00" and the exponent "00".
    void FinishNumber() {
        SettleCommas();
        std::vector<Item>& items = section_->items;
        NumberLayout& layout = section_->layout;
        for (size_t at = 0; at < items.size(); ++at) {
            const ItemKind kind = items[at].kind;
            // The first exponent counts; further ones show as text.
            if (kind == ItemKind::Exponent && layout.exponent < 0)
                layout.exponent = static_cast<int>(at);
            else if (kind == ItemKind::Exponent)
                items[at].kind = ItemKind::Literal;
        }
        FindFraction();

        const size_t mantissaEnd = layout.exponent < 0 ? items.size() : static_cast<size_t>(layout.exponent);
        // Only the first point of the mantissa places decimals; any other shows as written.
        for (size_t at = mantissaEnd; at < items.size(); ++at) {
            if (items[at].kind == ItemKind::Point)
                items[at].kind = ItemKind::Literal;
        }
        bool pastPoint = false;
        // In 0.0.0 the second point becomes a literal, and the decimals are "00". In a fraction
        // every point is a literal and no placeholders are gathered, so integerDigits stays 0.
        for (size_t at = 0; at < mantissaEnd; ++at) {
            Item& item = items[at];
            if (item.kind == ItemKind::Point && (pastPoint || layout.slash >= 0))
                item.kind = ItemKind::Literal;
            else if (item.kind == ItemKind::Point)
                pastPoint = true;
            else if (item.kind == ItemKind::Digit && layout.slash < 0)
                (pastPoint ? layout.decimalPlaceholders : layout.integerPlaceholders) += item.text;
        }
        for (size_t at = mantissaEnd; at < items.size(); ++at) {
            if (items[at].kind == ItemKind::Digit)
                layout.exponentPlaceholders += items[at].text;
        }
        layout.integerDigits = static_cast<int>(layout.integerPlaceholders.size());
        layout.decimalDigits = static_cast<int>(layout.decimalPlaceholders.size());
        // True for ##0.0E+0, with three placeholders and a #, and false for 0.00E+00. The exponent
        // is not looked at, so #,##0 sets it as well.
        layout.engineering = layout.integerDigits > 1 && layout.integerPlaceholders.find(u'#') != std::u16string::npos;
    }

    // A slash between placeholders makes a fraction; spaces may stand on either side of it. Its denominator is
    // found, or written in digits.
    void FindFraction() {
        std::vector<Item>& items = section_->items;
        NumberLayout& layout = section_->layout;
        if (layout.exponent >= 0)
            return;
        // An empty literal, as from two quotes in a row, must not pass for spaces, though
        // find_first_not_of finds nothing in it.
        const auto isSpaces = [&items](size_t at) {
            return items[at].kind == ItemKind::Literal && !items[at].text.empty() &&
                   items[at].text.find_first_not_of(u' ') == std::u16string::npos;
        };
        // The bounds leave an item on both sides of `at`, so the looks at its neighbours stay
        // within the list.
        for (size_t at = 1; at + 1 < items.size(); ++at) {
            if (items[at].kind != ItemKind::Slash)
                continue;
            size_t numeratorEnd = at;
            if (isSpaces(numeratorEnd - 1))
                --numeratorEnd;
            // Zero is possible when spaces were all that stood before the slash.
            if (numeratorEnd == 0 || items[numeratorEnd - 1].kind != ItemKind::Digit)
                continue;
            size_t numeratorStart = numeratorEnd;
            // Stops at the first item that is not a placeholder. In # ?/? the slash is item 3 and
            // the numerator starts at 2; the space at 1 keeps the # out of it.
            while (numeratorStart > 0 && items[numeratorStart - 1].kind == ItemKind::Digit)
                --numeratorStart;
            size_t first = at + 1;
            if (isSpaces(first))
                ++first;
            std::u16string denominator;
            bool isWritten = false;
            size_t end = first;
            // Placeholders and written digits mix here, since the 100 of ?/100 was read as a
            // Written 1 and two zeros.
            for (; end < items.size(); ++end) {
                const Item& item = items[end];
                if (item.kind != ItemKind::Digit && item.kind != ItemKind::Written)
                    break;
                isWritten = isWritten || item.kind == ItemKind::Written;
                denominator += item.text;
            }
            if (denominator.empty())
                continue;
            layout.slash = static_cast<int>(at);
            layout.numeratorStart = static_cast<int>(numeratorStart);
            layout.denominatorEnd = static_cast<int>(end);
            if (isWritten) {
                // Beside a written digit a placeholder counts as zero, so 1? means 10; from_chars
                // would otherwise stop at the sign.
                std::ranges::replace_if(
                    denominator, [](char16_t c) { return c == u'#' || c == u'?'; }, u'0');
                std::string narrow(denominator.begin(), denominator.end());
                std::from_chars(narrow.data(), narrow.data() + narrow.size(), layout.fixedDenominator);
                // The written digits stand for themselves.
                for (size_t digit = first; digit < end; ++digit)
                    items[digit].kind = ItemKind::Literal;
            }
            layout.denominatorDigits = static_cast<int>(denominator.size());
            // The first slash that fits is the fraction; the loop below turns any others into
            // text.
            break;
        }
        for (size_t at = 0; at < items.size(); ++at) {
            if (items[at].kind == ItemKind::Slash && static_cast<int>(at) != layout.slash)
                items[at].kind = ItemKind::Literal;
        }
    }

    // A comma between integer placeholders groups thousands; commas right after a placeholder divide by a thousand
    // each; any other comma is shown.
    void SettleCommas() {
        // In #,##0,, the first comma sets grouping and the last two add 2 to the scale, a division
        // by a million. Commas that act in this way leave the list; the others stay as literals.
        std::vector<Item>& items = section_->items;
        NumberLayout& layout = section_->layout;
        std::vector<Item> settled;
        for (size_t at = 0; at < items.size(); ++at) {
            Item& item = items[at];
            if (item.kind != ItemKind::Comma) {
                settled.push_back(std::move(item));
                continue;
            }
            const bool afterDigit = !settled.empty() && settled.back().kind == ItemKind::Digit;
            if (!afterDigit) {
                item.kind = ItemKind::Literal;
                settled.push_back(std::move(item));
                continue;
            }
            size_t end = at;
            while (end < items.size() && items[end].kind == ItemKind::Comma)
                ++end;
            // Grouping takes a single comma with placeholders on both sides, before the point. So
            // 0,,0 scales by 2, and the comma of 0.0,0 scales by 1.
            const bool beforeDigit =
                end == at + 1 && end < items.size() && items[end].kind == ItemKind::Digit && !PastPoint(settled);
            if (beforeDigit)
                layout.grouping = true;
            else
                layout.scale += static_cast<int>(end - at);
            // The loop's own step then goes to the item after the run.
            at = end - 1;
        }
        items = std::move(settled);
    }

    // Gets only the items settled so far, so a point among them stands before the comma.
    static bool PastPoint(const std::vector<Item>& items) {
        return std::ranges::any_of(items, [](const Item& item) { return item.kind == ItemKind::Point; });
    }

    Section* section_;
    // Starts anew with each section: in 0;e+ the e is a year, although the first section has a
    // placeholder.
    bool hasPlaceholder_ = false;
};

}  // namespace

// Compares exactly, with no tolerance for rounding. A NaN meets only NotEqual.
bool Condition::Holds(double value) const {
    switch (test) {
    case Test::Less:
        return value < bound;
    case Test::LessOrEqual:
        return value <= bound;
    case Test::Greater:
        return value > bound;
    case Test::GreaterOrEqual:
        return value >= bound;
    case Test::Equal:
        return value == bound;
    case Test::NotEqual:
        return value != bound;
    }
    return false;
}

// Whether negative numbers alone can meet the condition. Less than 0 qualifies, but less than or
// equal to 0 lets zero in, so that test needs a bound below 0.
bool Condition::OnlyNegative() const {
    return (test == Test::Less && bound <= 0) || (test == Test::LessOrEqual && bound < 0) ||
           (test == Test::Equal && bound < 0);
}

// There is at least one section, even for an empty text, and a semicolon at the end adds an empty
// one: "0;" gives two.
Code CompileCode(std::u16string_view text) {
    Code code;
    code.sections.emplace_back();
    SectionReader reader(code.sections.back());
    for (size_t at = 0; at < text.size();) {
        // Only a semicolon that separates sections is seen here; Read has already consumed those
        // in quotes or after a backslash.
        if (text[at] == u';') {
            // Finish must come before emplace_back, which may move the sections and leave the
            // reader's pointer dangling.
            reader.Finish();
            code.sections.emplace_back();
            reader = SectionReader(code.sections.back());
            ++at;
            continue;
        }
        at += reader.Read(text.substr(at));
    }
    // No semicolon follows the last section, so it is finished here.
    reader.Finish();
    return code;
}

}  // namespace ov::format_code
