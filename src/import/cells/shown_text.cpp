/*
 * Works out the value behind a cell's shown text from that text and its number format. Read
 * settles blank texts, error literals and the two boolean words first; then ReadNumber derives a
 * candidate from the digits or date parts and keeps it only if the format, rendered with it, shows
 * the same text again. That check lets the readers pass over characters they do not know. General
 * is the exception: its texts are held to strict rules instead. Formats are cached in the reader
 * and the tries share one render buffer, so a reader keeps state between calls. DeclaresCellValues
 * tells separately whether a page states its values in attributes.
 */
#include "import/cells/shown_text.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "css/attribute.h"
#include "import/dom/html_node.h"
#include "import/model/css_text.h"
#include "import/model/number_format.h"
#include "win32/number_text.h"

namespace shown_text {
namespace {

using ov::NumberCategory;

// ShowsSame drops these on both sides, so two texts that differ only in such characters count as
// equal, and Read finds no value in a text made of nothing else.
bool IsShownSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == kNoBreakSpace || c == 0x2007 || c == 0x202F ||
           c == 0x3000;
}

// Only ASCII letters count: a word such as "März" falls into "M" and "rz" and names no month.
bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Only `text` is lowered, so a `lowerCaseWord` that held a capital could never match.
bool StartsWithNoCase(WStringView text, std::string_view lowerCaseWord) {
    return text.size() >= lowerCaseWord.size() &&
           std::ranges::equal(text.substr(0, lowerCaseWord.size()), lowerCaseWord,
                              [](char16_t c, char w) { return Lower(c) == static_cast<char16_t>(w); });
}

bool EqualsNoCase(WStringView text, std::string_view lowerCaseWord) {
    return text.size() == lowerCaseWord.size() && StartsWithNoCase(text, lowerCaseWord);
}

// The texts compared without their white space, which is where padding and a filling of spaces go; a filling of
// another character shows it as often as the column has room for, which may be never, and the renderer, which knows
// no column, leaves it out. In a number, the renderer writes a point and commas, which the page shows as its own
// separators.
bool ShowsSame(WStringView rendered, WStringView text, bool isNumber, DisplayedSeparators separators, char16_t fill) {
    // The position in `text`. The loop below walks `rendered` while the helpers move this one
    // forward, so a character of the text is matched at most once.
    size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && IsShownSpace(text[at]))
            ++at;
    };
    // Skips a whole filling together with the spaces in and around it. Without a fill character it
    // skips spaces only.
    const auto skipFill = [&] {
        for (skipSpaces(); fill && at < text.size() && text[at] == fill; skipSpaces())
            ++at;
    };
    // The end is -1, which no char16_t equals, so a text that stops too early fails the
    // comparison.
    const auto nextOfText = [&]() -> int {
        skipSpaces();
        return at < text.size() ? text[at++] : -1;
    };
    for (size_t index = 0; index < rendered.size(); ++index) {
        char16_t c = rendered[index];
        // A fill character in the rendered text need not occur in the shown one, so it is never a
        // mismatch.
        if (fill && c == fill) {
            skipFill();
            continue;
        }
        // With a decimal comma and a thousands point, a rendered "1,234.50" is compared as
        // "1.234,50". A point needs a digit only after it, so that ".5" is translated too; a comma
        // needs one on both sides, or it is taken as a literal of the format.
        if (isNumber && (c == u'.' || c == u',')) {
            const bool beforeDigit = index + 1 < rendered.size() && IsAsciiDigit(rendered[index + 1]);
            const bool afterDigit = index > 0 && IsAsciiDigit(rendered[index - 1]);
            if (c == u'.' && beforeDigit)
                c = separators.decimal;
            else if (c == u',' && beforeDigit && afterDigit)
                c = separators.thousands;
        }
        if (IsShownSpace(c))
            continue;
        skipFill();
        if (nextOfText() != c)
            return false;
    }
    // Nothing but filling and spaces may be left over: a rendered "12" does not match a shown "12
    // kg".
    skipFill();
    return nextOfText() < 0;
}

// ---- Numbers ----

// What the text of a number says, read with the page's separators: digits, a point, an exponent, a sign and percent
// signs; any other character is the format's to show, and the renderer tells whether it does.
struct NumberReading {
    // The digits without thousands separators and with '.' for the page's decimal separator, the
    // form that std::from_chars reads.
    std::string mantissa;
    // A power of ten, lowered by two for each percent sign: "12%" is the mantissa 12 with the
    // exponent -2.
    int exponent = 0;
    bool negative = false;
    // Stays false for a text such as "-", which a format may show for zero.
    bool hasDigits = false;
    // The digit runs of a fraction, "1 3/4" or "3/4"; empty when the text has no slash.
    std::vector<std::string> fractionRuns;
};

// "(1,234.5)" read with a decimal point gives the mantissa "1234.5" and negative. No reading comes
// back only when an exponent has no digits or too many.
std::optional<NumberReading> ReadNumberText(WStringView text, DisplayedSeparators separators, char16_t fill) {
    NumberReading reading;
    bool seenPoint = false;
    bool inExponent = false;
    bool exponentNegative = false;
    bool seenSlash = false;
    std::string exponentDigits;
    int percents = 0;
    // Kept beside the mantissa because a fraction is recognised only at its slash: "1 3/4" makes
    // the mantissa "134" but the runs "1", "3" and "4". There is one run from the start, so
    // runs.back() is valid throughout.
    std::vector<std::string> runs(1);
    for (size_t at = 0; at < text.size(); ++at) {
        const char16_t c = text[at];
        if (fill && c == fill)
            continue;
        if (IsAsciiDigit(c)) {
            (inExponent ? exponentDigits : reading.mantissa) += static_cast<char>(c);
            if (!inExponent) {
                reading.hasDigits = true;
                runs.back() += static_cast<char>(c);
            }
        } else if (c == separators.decimal && !seenPoint && !inExponent) {
            seenPoint = true;
            reading.mantissa += '.';
        } else if (c == separators.thousands || IsShownSpace(c)) {
            // A new run starts only after one that holds digits, so several spaces in a row do not
            // pile up empty runs.
            if (!runs.back().empty())
                runs.emplace_back();
        } else if ((c == u'E' || c == u'e') && reading.hasDigits && !inExponent && at + 1 < text.size() &&
                   (text[at + 1] == u'+' || text[at + 1] == u'-' || IsAsciiDigit(text[at + 1]))) {
            // The letter counts as an exponent only after a digit and before a sign or digit, so
            // the E of "5 EUR" is passed over.
            inExponent = true;
        } else if (c == u'+' && inExponent && exponentDigits.empty()) {
            continue;
        } else if (c == u'-' || c == 0x2212) {
            // A minus right after the E belongs to the exponent, as in "1.5E-03"; any other one
            // makes the number negative, even behind the digits as in "5-".
            if (inExponent && exponentDigits.empty())
                exponentNegative = true;
            else
                reading.negative = true;
        } else if (c == u'(') {
            reading.negative = true;
        } else if (c == u'%') {
            ++percents;
        } else if (c == u'/') {
            seenSlash = true;
            if (!runs.back().empty())
                runs.emplace_back();
        }
    }
    if (inExponent && exponentDigits.empty())
        return std::nullopt;
    // Four digits fit an int and already reach far beyond the range of a double, so the conversion
    // below cannot overflow.
    constexpr size_t kLongestExponent = 4;
    if (exponentDigits.size() > kLongestExponent)
        return std::nullopt;
    if (!exponentDigits.empty())
        std::from_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), reading.exponent);
    if (exponentNegative)
        reading.exponent = -reading.exponent;
    reading.exponent -= 2 * percents;
    if (seenSlash) {
        // A separator after the last digit, as in "3/4 ", leaves an empty run at the end, which
        // MagnitudeOf would otherwise count as the denominator.
        std::erase_if(runs, [](const std::string& run) { return run.empty(); });
        reading.fractionRuns = std::move(runs);
    }
    return reading;
}

// The sign is left to ReadNumber, which tries the magnitude with either one. No result means that
// there is nothing to try.
std::optional<double> MagnitudeOf(const NumberReading& reading) {
    // A text without digits is tried as zero; rendering zero then shows whether the format really
    // writes it so.
    if (!reading.hasDigits)
        return 0.0;
    if (!reading.fractionRuns.empty()) {
        const std::vector<std::string>& runs = reading.fractionRuns;
        // A fraction has two or three runs. The point does not split runs, so "1.5/2" would be
        // taken for 15 over 2 and is refused.
        if (runs.size() < 2 || runs.size() > 3 || reading.mantissa.find('.') != std::string::npos)
            return std::nullopt;
        double parts[3] = {0, 0, 0};
        // The runs are set flush right, so that the denominator is last in either form: "3/4"
        // becomes {0, 3, 4} and gives 0.75, "1 3/4" becomes {1, 3, 4} and gives 1.75.
        const size_t first = 3 - runs.size();
        for (size_t index = 0; index < runs.size(); ++index)
            std::from_chars(runs[index].data(), runs[index].data() + runs[index].size(), parts[first + index]);
        // A zero denominator would make the division infinite or not a number.
        if (parts[2] == 0)
            return std::nullopt;
        return parts[0] + parts[1] / parts[2];
    }
    std::string written = reading.mantissa;
    if (written == ".")
        return std::nullopt;
    // Digits and exponent are converted together, as in "12.5e-2", so the value is rounded once
    // and not again by a later scaling.
    written += 'e';
    written += std::to_string(reading.exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
    // A value out of range, such as 1e9999, arrives here as an error, and a partly read text as an
    // early end.
    if (error != std::errc() || end != written.data() + written.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// ---- Dates and times ----

enum class DatePart : uint8_t {
    Year,
    Month,
    MonthName,
    Day,
    Weekday,
    Hour,
    Minute,
    Second,
    SubSecond,
    AmPm,
    // The bracketed parts, such as [h], count on past their usual limit: 36 hours stay 36 and do
    // not turn into a day and 12 hours.
    ElapsedHours,
    ElapsedMinutes,
    ElapsedSeconds,
};

struct DateItem {
    DatePart part;
    int count = 1;
    size_t end = 0;  // where the item ends in the format's text
};

// ReadDateValue takes a run of digits for these parts and a word for the other three.
bool IsNumericPart(DatePart part) {
    return part != DatePart::MonthName && part != DatePart::Weekday && part != DatePart::AmPm;
}

// The weekday is left out because it fixes no date: ReadDateValue adds no days for a format that
// has only a weekday and a time.
bool IsDayPart(DatePart part) {
    return part == DatePart::Year || part == DatePart::Month || part == DatePart::MonthName || part == DatePart::Day;
}

struct DateLayout {
    std::vector<DateItem> items;
    bool readable = true;  // false for a part that no text tells back, such as a month's first letter
    size_t dateEnd = 0;    // where the last year, month or day ends in the format's text
};

// The parts of the first section of a date or time format, in their order.
DateLayout ReadDateLayout(WStringView format) {
    DateLayout layout;
    std::vector<DateItem>& items = layout.items;
    // True just behind the point that follows a seconds part, so that the zeros of "ss.00" are
    // read as a fraction of a second and other zeros are not.
    bool afterPoint = false;
    for (size_t at = 0; at < format.size() && format[at] != u';';) {
        const char16_t c = format[at];
        const char16_t lower = Lower(c);
        // Quoted text is shown as it stands, so letters in it are no date parts. A quote that is
        // never closed runs to the end of the format.
        if (c == u'"') {
            const size_t close = format.find(u'"', at + 1);
            at = close == WStringView::npos ? format.size() : close + 1;
            continue;
        }
        // These three take the next character with them, so both are stepped over; otherwise the d
        // in "\d" would be read as a day.
        if (c == u'\\' || c == u'_' || c == u'*') {
            at += 2;
            continue;
        }
        // Only a bracket filled with one repeated h, m or s is an elapsed part; others, such as
        // "[Red]", are skipped whole.
        if (c == u'[') {
            const size_t close = format.find(u']', at);
            const size_t end = close == WStringView::npos ? format.size() : close;
            const WStringView content = format.substr(at + 1, end - at - 1);
            const auto isRunOf = [content](char16_t letter) {
                return !content.empty() &&
                       std::ranges::all_of(content, [letter](char16_t x) { return Lower(x) == letter; });
            };
            if (isRunOf(u'h'))
                items.push_back({DatePart::ElapsedHours, static_cast<int>(content.size()), end + 1});
            else if (isRunOf(u'm'))
                items.push_back({DatePart::ElapsedMinutes, static_cast<int>(content.size()), end + 1});
            else if (isRunOf(u's'))
                items.push_back({DatePart::ElapsedSeconds, static_cast<int>(content.size()), end + 1});
            at = std::min(end + 1, format.size());
            continue;
        }
        // This comes before the runs of letters, or the m's of "AM/PM" would be read as months.
        if (StartsWithNoCase(format.substr(at), "am/pm") || StartsWithNoCase(format.substr(at), "a/p")) {
            const size_t length = Lower(format[at + 1]) == u'm' ? 5 : 3;
            items.push_back({DatePart::AmPm, 1, at + length});
            at += length;
            continue;
        }
        if (c == u'.') {
            afterPoint = !items.empty() &&
                         (items.back().part == DatePart::Second || items.back().part == DatePart::ElapsedSeconds);
            ++at;
            continue;
        }
        if (c == u'0' && afterPoint) {
            size_t end = at;
            while (end < format.size() && format[end] == u'0')
                ++end;
            items.push_back({DatePart::SubSecond, static_cast<int>(end - at), end});
            afterPoint = false;
            at = end;
            continue;
        }
        afterPoint = false;
        if (lower == u'y' || lower == u'm' || lower == u'd' || lower == u'h' || lower == u's') {
            size_t end = at;
            while (end < format.size() && Lower(format[end]) == lower)
                ++end;
            const int count = static_cast<int>(end - at);
            DatePart part = DatePart::Year;
            switch (lower) {
            case u'y':
                part = DatePart::Year;
                break;
            case u'm':
                // One or two m's show a number, three or more a name. Whether the number is a
                // month or a minute is settled after the loop, when both neighbours are known.
                part = count >= 3 ? DatePart::MonthName : DatePart::Month;
                break;
            case u'd':
                part = count >= 3 ? DatePart::Weekday : DatePart::Day;
                break;
            case u'h':
                part = DatePart::Hour;
                break;
            default:
                part = DatePart::Second;
                break;
            }
            // A shown "J" could be January, June or July, so the whole layout is given up.
            if (part == DatePart::MonthName && count == 5)
                layout.readable = false;
            items.push_back({part, count, end});
            at = end;
            continue;
        }
        ++at;
    }
    // An m next to an hour or a second is a minute.
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index].part != DatePart::Month)
            continue;
        // In "m/d/yyyy h:mm:ss" the first m has a day after it and stays a month, while the second
        // follows an hour and becomes a minute. In "mm:ss" the second decides.
        const bool afterHour =
            index > 0 && (items[index - 1].part == DatePart::Hour || items[index - 1].part == DatePart::ElapsedHours);
        const bool beforeSecond = index + 1 < items.size() && (items[index + 1].part == DatePart::Second ||
                                                               items[index + 1].part == DatePart::ElapsedSeconds);
        if (afterHour || beforeSecond)
            items[index].part = DatePart::Minute;
    }
    // This has to follow the loop above, or a minute would still pass for a month and move the
    // end: "m/d/yyyy h:mm" gives 8, just behind the year.
    for (const DateItem& item : items) {
        if (IsDayPart(item.part))
            layout.dateEnd = item.end;
    }
    return layout;
}

// A run of digits or of letters in a shown date.
struct DateToken {
    bool isNumber = false;
    int64_t number = 0;
    int digits = 0;
    WStringView word;
};

// Only order and content are kept: "4-Mar-24, 3:05 PM" gives 4, Mar, 24, 3, 05 and PM. The words
// are views into `text`, so the tokens must not outlive it.
std::vector<DateToken> ReadDateTokens(WStringView text) {
    std::vector<DateToken> tokens;
    // Nine digits keep both the sum here and the later conversion of hours to seconds well inside
    // an int64_t.
    constexpr int kMostDigits = 9;
    for (size_t at = 0; at < text.size();) {
        size_t end = at;
        if (IsAsciiDigit(text[at])) {
            DateToken token{.isNumber = true};
            while (end < text.size() && IsAsciiDigit(text[end])) {
                if (token.digits++ < kMostDigits)
                    token.number = token.number * 10 + (text[end] - u'0');
                ++end;
            }
            // One overlong number voids the whole text: without tokens ReadDateValue finds no
            // value for its first part.
            if (token.digits > kMostDigits)
                return {};
            tokens.push_back(token);
        } else if (IsLetter(text[at])) {
            while (end < text.size() && IsLetter(text[end]))
                ++end;
            tokens.push_back({.word = text.substr(at, end - at)});
        } else {
            ++end;
        }
        at = end;
    }
    return tokens;
}

// The order matters, since MonthOfName returns the index plus one; it returns 0 for a word that
// names no month.
constexpr std::string_view kMonthNames[] = {"january", "february", "march",     "april",   "may",      "june",
                                            "july",    "august",   "september", "october", "november", "december"};
constexpr std::string_view kDayNames[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

// The month that a word names, in full or by its first three letters.
int MonthOfName(WStringView word) {
    for (size_t index = 0; index < std::size(kMonthNames); ++index) {
        const std::string_view name = kMonthNames[index];
        if (EqualsNoCase(word, name) || EqualsNoCase(word, name.substr(0, 3)))
            return static_cast<int>(index) + 1;
    }
    return 0;
}

// Which weekday it is does not matter here: a name that does not fit the date fails when the value
// is rendered and compared.
bool IsDayName(WStringView word) {
    return std::ranges::any_of(kDayNames, [word](std::string_view name) {
        return EqualsNoCase(word, name) || EqualsNoCase(word, name.substr(0, 3));
    });
}

// 0 for a morning marker, 1 for an afternoon one, -1 for any other word.
int HalfOfDay(WStringView word) {
    if (EqualsNoCase(word, "am") || EqualsNoCase(word, "a"))
        return 0;
    if (EqualsNoCase(word, "pm") || EqualsNoCase(word, "p"))
        return 1;
    return -1;
}

// The serial number of a day, day 1 being 1 January 1900, with the 29 February that the 1900 system counts.
std::optional<double> DaySerial(int64_t year, int64_t month, int64_t day) {
    namespace chrono = std::chrono;
    constexpr int64_t kFirstYear = 1900;
    constexpr int64_t kPastLastYear = 10000;
    // Year and month are checked before they are narrowed for chrono; what is left to date.ok() is
    // whether the month has that day.
    if (year < kFirstYear || year >= kPastLastYear || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    constexpr int64_t kLeapDay = 60;
    // The real calendar has no such day, so it must be answered before date.ok() refuses it.
    if (year == kFirstYear && month == 2 && day == 29)
        return static_cast<double>(kLeapDay);
    const chrono::year_month_day date{chrono::year(static_cast<int>(year)), chrono::month(static_cast<unsigned>(month)),
                                      chrono::day(static_cast<unsigned>(day))};
    if (!date.ok())
        return std::nullopt;
    // Counted from 30 December 1899, 1 March 1900 is 61, which is right with the extra leap day at
    // 60.
    constexpr chrono::year_month_day kDayBeforeFirst{chrono::year(1899), chrono::December, chrono::day(30)};
    int64_t serial = (chrono::sys_days(date) - chrono::sys_days(kDayBeforeFirst)).count();
    // Days before the extra leap day come out one too high: 1 January 1900 is counted as 2 and
    // becomes 1, and 28 February as 60 and becomes 59.
    if (serial <= kLeapDay)
        --serial;
    return static_cast<double>(serial);
}

// The year is taken from the system clock in UTC, so the value of a date shown without a year
// depends on when the page is read.
int CurrentYear() {
    namespace chrono = std::chrono;
    return static_cast<int>(chrono::year_month_day(chrono::floor<chrono::days>(chrono::system_clock::now())).year());
}

// The value whose parts the text gives in the order of the format's. Each number of the text goes to the next part
// that takes a number; names go to the next part that takes that kind of name.
std::optional<double> ReadDateValue(const DateLayout& layout, WStringView text) {
    if (!layout.readable || layout.items.empty())
        return std::nullopt;
    const std::vector<DateToken> tokens = ReadDateTokens(text);
    std::optional<int64_t> year, month, day;
    int64_t hours = 0, minutes = 0, seconds = 0;
    double fraction = 0;
    int half = -1;
    bool hasDay = false;
    bool elapsed = false;
    // The next token to use, shared by the two helpers below. It only moves forward, so the parts
    // take their tokens in order and no token serves twice.
    size_t next = 0;
    // Words in front of the number are skipped; they may be literals of the format.
    const auto nextNumber = [&]() -> const DateToken* {
        while (next < tokens.size() && !tokens[next].isNumber)
            ++next;
        return next < tokens.size() ? &tokens[next++] : nullptr;
    };
    // Stops at a number without using it up, so that a missing name fails the reading instead of
    // reaching for a word further on.
    const auto nextWord = [&](auto accepts) -> const DateToken* {
        for (; next < tokens.size(); ++next) {
            if (tokens[next].isNumber)
                return nullptr;
            if (accepts(tokens[next].word))
                return &tokens[next++];
        }
        return nullptr;
    };
    for (const DateItem& item : layout.items) {
        hasDay = hasDay || IsDayPart(item.part);
        if (!IsNumericPart(item.part)) {
            const DateToken* word = nullptr;
            if (item.part == DatePart::MonthName) {
                word = nextWord([](WStringView w) { return MonthOfName(w) != 0; });
                if (word)
                    month = MonthOfName(word->word);
            } else if (item.part == DatePart::Weekday) {
                word = nextWord(IsDayName);
            } else {
                word = nextWord([](WStringView w) { return HalfOfDay(w) >= 0; });
                if (word)
                    half = HalfOfDay(word->word);
            }
            // A part of the format without its token means that this text was not shown by this
            // format.
            if (!word)
                return std::nullopt;
            continue;
        }
        const DateToken* number = nextNumber();
        if (!number)
            return std::nullopt;
        const int64_t n = number->number;
        switch (item.part) {
        case DatePart::Year:
            // A year of one or two digits falls between 1930 and 2029: 29 is read as 2029 and 30
            // as 1930. Longer ones are taken as written.
            year = number->digits <= 2 ? n + (n < 30 ? 2000 : 1900) : n;
            break;
        case DatePart::Month:
            month = n;
            break;
        case DatePart::Day:
            day = n;
            break;
        case DatePart::Hour:
            hours = n;
            break;
        case DatePart::Minute:
            minutes = n;
            break;
        case DatePart::Second:
            seconds = n;
            break;
        case DatePart::SubSecond:
            // The count of digits keeps the leading zeros: "05" is 5 / 100, so 0.05 of a second,
            // and not a half.
            fraction = static_cast<double>(n) / std::pow(10.0, number->digits);
            break;
        case DatePart::ElapsedHours:
            hours = n;
            elapsed = true;
            break;
        case DatePart::ElapsedMinutes:
            minutes = n;
            elapsed = true;
            break;
        case DatePart::ElapsedSeconds:
            seconds = n;
            elapsed = true;
            break;
        default:
            break;
        }
    }
    if (half >= 0) {
        // With a morning or afternoon marker the hour must be from 1 to 12. 12 AM becomes 0, 12 PM
        // stays 12 and 3 PM becomes 15.
        if (hours < 1 || hours > 12)
            return std::nullopt;
        hours = hours % 12 + 12 * half;
    }
    // Clock times keep to their limits. One elapsed part lifts them for the whole text, since
    // "36:30" is a fair reading of [h]:mm.
    if (!elapsed && (hours > 23 || minutes > 59 || seconds > 59))
        return std::nullopt;
    double days = 0;
    // A missing month or day counts as the first: "Mar-24" under mmm-yy is 1 March 2024. A format
    // without any day part adds no days, and the value is below 1 for a clock time.
    if (hasDay) {
        // A date shown without its year is in the current one, as it would be if it were typed in.
        const std::optional<double> serial =
            DaySerial(year.value_or(CurrentYear()), month.value_or(1), day.value_or(1));
        if (!serial)
            return std::nullopt;
        days = *serial;
    }
    constexpr double kSecondsPerDay = 86400;
    // The time is a fraction of a day: "36:30" under [h]:mm is 131400 seconds, or about 1.5208
    // days.
    return days + (static_cast<double>(hours * 3600 + minutes * 60 + seconds) + fraction) / kSecondsPerDay;
}

// The format of the region's short date, which the workbook showed in the order of its own region.
bool IsRegionDate(const WString& numberFormat) {
    // Converted once, on the first call. The whole format text has to be equal; a format that
    // merely looks like a short date is not the region's.
    static const WString kShortDate = NumberFormatFromCss(u"Short Date");
    static const WString kGeneralDate = NumberFormatFromCss(u"General Date");
    return numberFormat == kShortDate || numberFormat == kGeneralDate;
}

// The format of the region's long date, which the workbook showed in the words of its own region.
bool IsRegionLongDate(const WString& numberFormat) {
    static const WString kLongDate = NumberFormatFromCss(u"long Date");
    return numberFormat == kLongDate;
}

// The long dates of the regions whose names the renderer knows.
constexpr std::u16string_view kLongDates[] = {
    u"dddd, mmmm d, yyyy", u"dddd, mmmm dd, yyyy", u"mmmm d, yyyy", u"dddd, d mmmm yyyy", u"d mmmm yyyy",
};

// The date format that the text of a region's short date shows: its three numbers, in the order that their sizes and
// separator tell, with as many digits as it shows, and the rest of the region's format after them. Empty when the
// text does not begin with such a date.
WString RegionDateFormat(WStringView text, WStringView rest) {
    size_t at = 0;
    while (at < text.size() && IsShownSpace(text[at]))
        ++at;
    int64_t numbers[3] = {};
    size_t digits[3] = {};
    char16_t separator = 0;
    for (int index = 0; index < 3; ++index) {
        const size_t start = at;
        // At most four digits are taken for each number, so a fifth one in either of the first two
        // fails the separator test below.
        while (at < text.size() && IsAsciiDigit(text[at]) && at - start < 4)
            numbers[index] = numbers[index] * 10 + (text[at++] - u'0');
        digits[index] = at - start;
        if (digits[index] == 0)
            return {};
        if (index == 2)
            break;
        if (at >= text.size() || (text[at] != u'/' && text[at] != u'-' && text[at] != u'.'))
            return {};
        // Both separators have to be the same, so "3/4-2024" is no region's date.
        if (separator && text[at] != separator)
            return {};
        separator = text[at++];
    }
    // The count of letters repeats the count of digits, so "03" gives "dd" or "mm" and "3" a
    // single letter, and the zeros come out again when the date is rendered.
    const auto part = [&](char16_t letter, size_t count) { return WString(count <= 2 ? count : 4, letter); };
    const auto year = [&](size_t index) { return WString(digits[index] <= 2 ? 2 : 4, u'y'); };
    WString format;
    const WString sep(1, separator);
    // Four digits in front mean the year comes first: "2024-03-04" gives yyyy-mm-dd. A point, or a
    // first number above 12, means the day comes first: "25/12/2023" gives dd/mm/yyyy. Anything
    // else is read with the month first, so "3/4/2024" gives m/d/yyyy and is 4 March.
    if (digits[0] == 4)
        format = year(0) + sep + part(u'm', digits[1]) + sep + part(u'd', digits[2]);
    else if (separator == u'.' || numbers[0] > 12)
        format = part(u'd', digits[0]) + sep + part(u'm', digits[1]) + sep + year(2);
    else
        format = part(u'm', digits[0]) + sep + part(u'd', digits[1]) + sep + year(2);
    return format + WString(rest);
}

// General writes a number with no more than its significant digits, no sign but a minus, no thousands separators,
// no zeros before the first digit or after the last decimal, an exponent of at least two digits, and no space: a
// space is part of a text that was typed in.
std::optional<double> ReadGeneralNumber(WStringView text, DisplayedSeparators separators) {
    // ReadNumber does not render General to check the result, so these rules alone keep a typed
    // text from turning into a number.
    size_t at = 0;
    const size_t end = text.size();
    std::string written;
    if (at < end && text[at] == u'-')
        written += text[at++];
    const size_t integerStart = at;
    while (at < end && IsAsciiDigit(text[at]))
        written += static_cast<char>(text[at++]);
    const size_t integerDigits = at - integerStart;
    // Refuses ".5", which has no digit before the separator, and "007", which has zeros in front.
    if (integerDigits == 0 || (integerDigits > 1 && text[integerStart] == u'0'))
        return std::nullopt;
    // A lone zero before the separator is not significant, nor are the zeros right behind it:
    // "0.00123" has three significant digits.
    size_t significant = text[integerStart] == u'0' ? 0 : integerDigits;
    if (at < end && text[at] == separators.decimal) {
        written += '.';
        const size_t decimalsStart = ++at;
        while (at < end && IsAsciiDigit(text[at])) {
            if (significant > 0 || text[at] != u'0')
                ++significant;
            written += static_cast<char>(text[at++]);
        }
        // Refuses "5.", with nothing after the separator, and "1.50", with a zero at the end.
        if (at == decimalsStart || text[at - 1] == u'0')
            return std::nullopt;
    }
    if (at < end && text[at] == u'E') {
        if (at + 1 >= end || (text[at + 1] != u'+' && text[at + 1] != u'-'))
            return std::nullopt;
        written += 'e';
        written += static_cast<char>(text[at + 1]);
        at += 2;
        const size_t exponentStart = at;
        while (at < end && IsAsciiDigit(text[at]))
            written += static_cast<char>(text[at++]);
        // "1E+05" is accepted and "1E+5" is not.
        if (at - exponentStart < 2)
            return std::nullopt;
    }
    // A longer run of digits, such as a number of sixteen digits, remains text; a double could not
    // hold each of those exactly either.
    constexpr size_t kMostShownDigits = 15;
    if (at != end || significant > kMostShownDigits)
        return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(written.data(), written.data() + written.size(), value);
    if (error != std::errc() || stop != written.data() + written.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The result is a view into `text` and lives no longer than that does.
WStringView Trimmed(WStringView text) {
    size_t at = 0;
    while (at < text.size() && IsShownSpace(text[at]))
        ++at;
    size_t end = text.size();
    while (end > at && IsShownSpace(text[end - 1]))
        --end;
    return text.substr(at, end - at);
}

std::optional<int> ReadErrorLiteral(WStringView text) {
    const WStringView literal = Trimmed(text);
    return literal.starts_with(u'#') ? ErrorLiteralToCode(literal) : std::nullopt;
}

// A filling of spaces answers 0, the same as no filling, because ShowsSame drops spaces anyway.
// The first filling found decides, in whichever section of the format it stands.
char16_t FillOf(WStringView format) {
    for (size_t at = 0; at + 1 < format.size(); ++at) {
        if (format[at] == u'"') {
            // An unclosed quote gives npos, which is brought down to the size so that the step of
            // the loop ends the search instead of wrapping around to 0.
            at = std::min(format.find(u'"', at + 1), format.size());
        } else if (format[at] == u'\\' || format[at] == u'_') {
            ++at;
        } else if (format[at] == u'*') {
            return IsShownSpace(format[at + 1]) ? 0 : format[at + 1];
        }
    }
    return 0;
}

// "#,##0," scales, as its last comma ends the format; "#,##0" does not, as a placeholder follows
// the comma. The answer only allows ReadNumber more tries, whose renderings still have to match.
bool MayScale(WStringView format) {
    for (size_t at = 0; at < format.size(); ++at) {
        if (format[at] == u'"') {
            at = std::min(format.find(u'"', at + 1), format.size());
        } else if (format[at] == u'\\' || format[at] == u'_' || format[at] == u'*') {
            ++at;
        } else if (format[at] == u'[') {
            at = std::min(format.find(u']', at), format.size());
        } else if (format[at] == u',' &&
                   (at + 1 == format.size() || WStringView(u"#0?").find(format[at + 1]) == WStringView::npos)) {
            return true;
        }
    }
    return false;
}

bool IsDateCategory(NumberCategory category) {
    return category == NumberCategory::Date || category == NumberCategory::Time;
}

}  // namespace

// What is worked out once for each format text and then kept by the reader.
struct ShownTextReader::Format {
    // Null when the format does not compile; Read then gives no value.
    ov::NumberFormatPtr compiled;
    NumberCategory category = NumberCategory::Empty;
    // This and the region fields are filled only for the date and time categories.
    DateLayout date;
    bool isRegionDate = false;
    bool isRegionLongDate = false;
    // A character other than a space that repeats to fill the cell.
    char16_t fill = 0;
    // A comma that does not stand between placeholders divides by a thousand.
    bool scales = false;
    WString rest;  // of a region's date, what follows its year, month and day
};

// Starts from the defaults and takes over what the style gives when it is usable. A separator from
// the style is never a digit, and the two always differ in the end.
DisplayedSeparators DisplayedSeparators::FromStyle(WStringView decimal, WStringView thousands) {
    DisplayedSeparators separators;
    const auto read = [](WStringView written) -> std::optional<char16_t> {
        // Only a single character, after quotes and escapes are resolved, can be a separator; an
        // empty or longer text leaves the default.
        const WString text = UnescapeCssText(WithoutQuotes(written));
        return text.size() == 1 ? std::optional(text[0]) : std::nullopt;
    };
    if (const std::optional<char16_t> c = read(decimal); c && !IsAsciiDigit(*c))
        separators.decimal = *c;
    if (const std::optional<char16_t> c = read(thousands); c && !IsAsciiDigit(*c) && *c != separators.decimal)
        separators.thousands = *c;
    // When a decimal comma meets a thousands comma, the latter becomes a point. ReadNumberText
    // tests for the decimal separator first, so with two equal ones the first thousands separator
    // would pass for the decimal one.
    if (separators.thousands == separators.decimal)
        separators.thousands = separators.decimal == u',' ? u'.' : u',';
    return separators;
}

// A table without a style has the default separators.
DisplayedSeparators SeparatorsOfTable(const cssengine::Attribute* style) {
    return style ? DisplayedSeparators::FromStyle(style->GetMsoDisplayedDecimalSeparator(),
                                                  style->GetMsoDisplayedThousandSeparator())
                 : DisplayedSeparators();
}

bool ReadsShownText(NumberCategory category) {
    switch (category) {
    case NumberCategory::General:
    case NumberCategory::Number:
    case NumberCategory::Percentage:
    case NumberCategory::Scientific:
    case NumberCategory::Fraction:
    case NumberCategory::Currency:
    case NumberCategory::Date:
    case NumberCategory::Time:
        return true;
    // A cell whose format falls in any other category gets no value from Read, whatever its text.
    default:
        return false;
    }
}

bool DeclaresCellValues(std::string_view page) {
    // Names of attributes are compared without regard to case, as the document road compares them. An attribute
    // follows white space, and its name ends where its value or the next attribute begins; the elements of a
    // workbook's settings, such as x:ErrorStyle, do neither.
    constexpr std::string_view kNames[] = {"num", "fmla", "arrayrange", "str", "bool", "err"};
    constexpr std::string_view kSpace = " \t\r\n";
    constexpr std::string_view kAfterName = " \t\r\n=>/";
    // The character after the name has to end it: "num=" and "num>" match, while "number" does
    // not, because a b follows.
    const auto isNamed = [&](std::string_view text, std::string_view name) {
        return text.size() > name.size() && kAfterName.find(text[name.size()]) != std::string_view::npos &&
               std::ranges::equal(text.substr(0, name.size()), name, [](char c, char n) {
                   return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == n;
               });
    };
    // The search starts at 2, so the two characters before a colon can be looked at without a
    // check; a shorter page simply has no match.
    for (size_t at = page.find(':', 2); at != std::string_view::npos; at = page.find(':', at + 1)) {
        // An x of either case with white space before it is required, so "max:num" does not count.
        if ((page[at - 1] != 'x' && page[at - 1] != 'X') || kSpace.find(page[at - 2]) == std::string_view::npos)
            continue;
        const std::string_view rest = page.substr(at + 1);
        if (std::ranges::any_of(kNames, [&](std::string_view name) { return isNamed(rest, name); }))
            return true;
    }
    return false;
}

bool DeclaresCellValues(const BodyCells& cells) {
    // The same six attributes as the names in the overload above and in cells::DeclaresValue.
    constexpr Attr kValueAttributes[] = {Attr::XNum, Attr::XFmla, Attr::XArrayRange,
                                         Attr::XStr, Attr::XBool, Attr::XErr};
    return std::ranges::any_of(cells, [&](const BodyCell& area) {
        // A cell whose node is not an element has no attributes and declares nothing.
        const HtmlNode* element = NodeCast<HtmlNode>(area.node);
        return element && std::ranges::any_of(element->Attributes(), [&](const HtmlAttr& attribute) {
                   return std::ranges::find(kValueAttributes, attribute.id) != std::end(kValueAttributes);
               });
    });
}

// Constructor and destructor are defined here, where Format is complete, because destroying the
// cached std::unique_ptr<Format> needs the whole type.
ShownTextReader::ShownTextReader() = default;
ShownTextReader::~ShownTextReader() = default;

const ShownTextReader::Format& ShownTextReader::FormatOf(WStringView numberFormat) {
    if (const auto found = formats_.find(numberFormat); found != formats_.end())
        return *found->second;
    const WString text(numberFormat);
    std::unique_ptr<Format>& known = formats_[text];
    // The entry owns its Format by pointer, so a returned reference stays good while further
    // formats are added. ReadNumber relies on that: it holds one format while it asks for others.
    known = std::make_unique<Format>();
    ov::NumberFormat* compiled = nullptr;
    ov::NumberFormatSections sections;
    // A format that fails to compile keeps its entry too, so it is not compiled again for the next
    // cell that uses it.
    if (SUCCEEDED(_XNFCompile(text.c_str(), &compiled, nullptr))) {
        known->compiled.reset(compiled);
        if (SUCCEEDED(_XNF_GetSectsInfo(compiled, &sections)))
            known->category = sections.category;
    }
    known->fill = FillOf(text);
    known->scales = MayScale(text);
    if (IsDateCategory(known->category)) {
        known->date = ReadDateLayout(numberFormat);
        known->isRegionDate = IsRegionDate(text);
        known->isRegionLongDate = IsRegionLongDate(text);
        // The end of the last date part never lies beyond the format, so substr cannot throw;
        // without a date part the rest is the whole format.
        known->rest = numberFormat.substr(known->date.dateEnd);
    }
    return *known;
}

std::optional<ShownValue> ShownTextReader::Read(WStringView text, WStringView numberFormat,
                                                DisplayedSeparators separators) {
    // This is true for an empty text as well.
    if (std::ranges::all_of(text, IsShownSpace))
        return std::nullopt;
    const Format& format = FormatOf(numberFormat);
    // Tested before the error literals, so even "#N/A" gives no value under a category that is not
    // read.
    if (!format.compiled || !ReadsShownText(format.category))
        return std::nullopt;
    if (const std::optional<int> error = ReadErrorLiteral(text))
        return ShownValue{SsValueKind::Error, IntegerToText(*error)};
    // Only the capital forms count, with or without spaces around them.
    if (const WStringView word = Trimmed(text); word == u"TRUE" || word == u"FALSE")
        return ShownValue{SsValueKind::Boolean, WString(word)};
    const std::optional<double> number = ReadNumber(format, text, separators);
    return number ? std::optional(ShownValue{SsValueKind::Number, DoubleToText(*number)}) : std::nullopt;
}

// The result is only as exact as the text: a cell that shows "1,234.57" gives 1234.57, whatever
// digits were rounded away. Read has made sure that `format` is compiled.
std::optional<double> ShownTextReader::ReadNumber(const Format& format, WStringView text,
                                                  DisplayedSeparators separators) {
    // The width of a column decides how General shows a number, and the page does not tell it.
    if (format.category == NumberCategory::General)
        return ReadGeneralNumber(text, separators);
    // Each call overwrites `shown_`, and `by` must have been compiled. For dates `isNumber` is
    // false, so that points and commas in them are compared as they are.
    const auto shows = [&](double value, bool isNumber, const Format& by) {
        return SUCCEEDED(_XNFFormatNumberInto(by.compiled.get(), value, shown_)) &&
               ShowsSame(shown_, text, isNumber, separators, by.fill);
    };

    if (IsDateCategory(format.category)) {
        // The cell's own format comes first; the region's formats are tried only when it does not
        // give the text back.
        if (const std::optional<double> value = ReadDateValue(format.date, text); value && shows(*value, false, format))
            return value;
        if (format.isRegionLongDate) {
            // The candidates differ in detail, so the rendering picks among them: "Monday, March
            // 04, 2024" fails the first, which writes a plain 4, and matches the second, which
            // gives 45355.
            for (const std::u16string_view longDate : kLongDates) {
                const Format& shown = FormatOf(longDate);
                const std::optional<double> value = ReadDateValue(shown.date, text);
                if (shown.compiled && value && shows(*value, false, shown))
                    return value;
            }
            return std::nullopt;
        }
        if (!format.isRegionDate)
            return std::nullopt;
        // "25/12/2023" gives the format dd/mm/yyyy, followed by whatever the region's format has
        // after its date, and the value 45285.
        const WString region = RegionDateFormat(text, format.rest);
        if (region.empty())
            return std::nullopt;
        const Format& shown = FormatOf(region);
        // The format was put together from the text, so it is checked like any other before it is
        // used.
        if (!shown.compiled || !IsDateCategory(shown.category))
            return std::nullopt;
        const std::optional<double> value = ReadDateValue(shown.date, text);
        return value && shows(*value, false, shown) ? value : std::nullopt;
    }

    const std::optional<NumberReading> reading = ReadNumberText(text, separators, format.fill);
    const std::optional<double> magnitude = reading ? MagnitudeOf(*reading) : std::nullopt;
    if (!magnitude)
        return std::nullopt;
    // A section for negative numbers may show them without a sign, and one for positive numbers with one. A format
    // whose commas divide by a thousand shows the number that many thousands smaller.
    constexpr double kThousand = 1000;
    double scale = 1;
    // For "#,##0," a shown "1,235" is tried as 1235, which renders as "1", and then as 1235000,
    // which renders as "1,235" and is the value. The third try is for millions; a format that does
    // not scale gets one try.
    for (int thousands = 0; thousands <= (format.scales ? 2 : 0); ++thousands, scale *= kThousand) {
        const double first = (reading->negative ? -*magnitude : *magnitude) * scale;
        if (shows(first, true, format))
            return first;
        // The other sign is for sections that tell it in words: under 0 "CR";0 "DR" the text "5
        // DR" reads as 5, which renders as "5 CR", so -5 is tried and matches. When both signs
        // would show the same text, the one read from the text wins.
        if (*magnitude != 0 && shows(-first, true, format))
            return -first;
        // Zero stays zero with any sign or scale, so further tries would only repeat the first.
        if (*magnitude == 0)
            break;
    }
    return std::nullopt;
}

}  // namespace shown_text
