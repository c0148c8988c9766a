// Shows a value as a compiled number format renders it, the way a cell of a given column shows it.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "format_code.h"

namespace {

using namespace ov::format_code;

// A date that cannot be shown fills a standard column with number signs.
constexpr int kColumnCharacters = ov::kStandardColumnCharacters;
// No spreadsheet shows more significant digits than this, whatever the format asks for.
constexpr int kMostShownDigits = 15;
// In a standard column or a narrower one, General writes a number of this size or smaller with an exponent; a wider
// column takes plain decimals as far as they keep three digits of the number.
constexpr int kSmallestPlainExponent = -4;
// The compiler refuses more.
constexpr size_t kMostShownSections = 4;

// Whether a magnitude below 2^63 is a whole number. The conversions are much quicker than the library's trunc.
bool IsWhole(double magnitude) {
    return static_cast<double>(static_cast<int64_t>(magnitude)) == magnitude;
}

// The significant digits of a double, kept in place: a double has no more than 17, and rounding never adds one.
class DigitText {
public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char operator[](size_t at) const { return text_[at]; }
    char& operator[](size_t at) { return text_[at]; }
    std::string_view View() const { return {text_, size_}; }

    void Append(std::string_view digits) {
        const size_t count = std::min(digits.size(), kCapacity - size_);
        std::copy_n(digits.data(), count, text_ + size_);
        size_ += count;
    }
    void Shorten(size_t size) { size_ = std::min(size_, size); }
    void PutFirst(char digit) {
        Shorten(kCapacity - 1);
        std::copy_backward(text_, text_ + size_, text_ + size_ + 1);
        text_[0] = digit;
        ++size_;
    }
    void DropFirst(size_t count) {
        std::copy(text_ + count, text_ + size_, text_);
        size_ -= count;
    }

private:
    static constexpr size_t kCapacity = 24;

    char text_[kCapacity]{};
    size_t size_ = 0;
};

// A magnitude as decimal digits: 0.digits times ten to the power of `point`.
struct Decimal {
    DigitText digits;  // without leading or trailing zeros; empty for zero
    int point = 0;

    static Decimal Of(double magnitude) {
        Decimal decimal;
        if (!(magnitude > 0) || !std::isfinite(magnitude))
            return decimal;
        if (OfFewDigits(magnitude, decimal))
            return decimal;
        return OfDigitsWritten(magnitude);
    }

    // A magnitude that is exactly a decimal of at most the shown digits, as most in a sheet are, has these for its
    // shortest digits too: no other decimal that short lies within half a unit of its last place. They are the digits
    // of the integer that a power of ten makes of it, and the fused multiply tells whether that product is exact, as
    // it leaves nothing over.
    static bool OfFewDigits(double magnitude, Decimal& decimal) {
        constexpr double kMostShownInteger = 1e15;
        constexpr int kMostDecimals = 15;
        double power = 1;
        for (int decimals = 0; decimals <= kMostDecimals; ++decimals, power *= 10) {
            const double scaled = magnitude * power;
            if (scaled >= kMostShownInteger)
                return false;
            if (!IsWhole(scaled) || std::fma(magnitude, power, -scaled) != 0)
                continue;
            char text[24];
            decimal.digits.Append({text, std::to_chars(text, std::end(text), static_cast<uint64_t>(scaled)).ptr});
            decimal.point = static_cast<int>(decimal.digits.size()) - decimals;
            decimal.Trim();
            return true;
        }
        return false;
    }

    static Decimal OfDigitsWritten(double magnitude) {
        Decimal decimal;
        // The digits of the exact value rounded as "%.*e" rounds them. While the shortest digits that read back as
        // the number are no more than a normal double always tells apart, they are those same digits.
        char text[32];
        std::string_view written(text,
                                 std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific).ptr);
        const bool isShortEnough = magnitude >= std::numeric_limits<double>::min() &&
                                   written.find('e') <= static_cast<size_t>(kMostShownDigits) + 1;
        if (!isShortEnough) {
            const auto rounded =
                std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific, kMostShownDigits - 1);
            written = {text, rounded.ptr};
        }
        const size_t exponentAt = written.find('e');
        const size_t decimalsAt = std::min<size_t>(2, exponentAt);
        decimal.digits.Append(written.substr(0, 1));
        decimal.digits.Append(written.substr(decimalsAt, exponentAt - decimalsAt));
        int exponent = 0;
        const std::string_view exponentText = written.substr(exponentAt + 1 + (written[exponentAt + 1] == '+'));
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
        decimal.point = exponent + 1;
        decimal.Trim();
        return decimal;
    }

    bool IsZero() const { return digits.empty(); }
    int Exponent() const { return point - 1; }

    // Halves go away from zero, as a spreadsheet rounds what it shows.
    void RoundTo(int decimals) {
        const int keep = point + decimals;
        if (keep >= static_cast<int>(digits.size()))
            return;
        if (keep < 0) {
            *this = {};
            return;
        }
        const bool up = digits[keep] >= '5';
        digits.Shorten(keep);
        if (up) {
            size_t at = digits.size();
            while (at > 0 && digits[at - 1] == '9')
                digits[--at] = '0';
            if (at == 0) {
                digits.PutFirst('1');
                ++point;
            } else {
                ++digits[at - 1];
            }
        }
        Trim();
    }

    std::string IntegerPart() const {
        if (point <= 0)
            return {};
        std::string integer(digits.View().substr(0, point));
        integer.append(std::max<int>(0, point - static_cast<int>(digits.size())), '0');
        return integer;
    }

    // The same as a view of the digits themselves, unless zeros must follow them: then `room` holds them.
    std::string_view IntegerPart(std::string& room) const {
        if (point <= 0)
            return {};
        if (point <= static_cast<int>(digits.size()))
            return digits.View().substr(0, point);
        room = IntegerPart();
        return room;
    }

    std::string Decimals(int count) const {
        std::string decimals;
        for (int index = 0; index < count; ++index) {
            const int at = point + index;
            decimals += at >= 0 && at < static_cast<int>(digits.size()) ? digits[at] : '0';
        }
        return decimals;
    }

private:
    void Trim() {
        size_t end = digits.size();
        while (end > 0 && digits[end - 1] == '0')
            --end;
        digits.Shorten(end);
        size_t first = 0;
        while (first < end && digits[first] == '0')
            ++first;
        if (first == end) {
            *this = {};
            return;
        }
        digits.DropFirst(first);
        point -= static_cast<int>(first);
    }
};

// Gathers a shown text a block at a time: its characters come one by one, and the string's own append would cost a
// call for each.
class Output {
public:
    // What `text` holds is replaced by the time of Finish. General fits `generalWidth` characters.
    Output(std::u16string& text, int generalWidth) : text_(text), generalWidth_(generalWidth) { text_.clear(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // A text cut at the bound does not end in half a surrogate pair.
    void Finish() {
        Flush();
        if (text_.size() == ov::kMostShownCharacters && text_.back() >= 0xD800 && text_.back() < 0xDC00)
            text_.pop_back();
    }

    size_t size() const { return text_.size() + used_; }
    int GeneralWidth() const { return generalWidth_; }

    void operator+=(char16_t c) {
        if (used_ == kBlock)
            Flush();
        block_[used_++] = c;
    }

    void operator+=(std::u16string_view text) {
        if (text.size() > kBlock - used_) {
            Flush();
            if (text.size() > kBlock) {
                Put(text);
                return;
            }
        }
        std::ranges::copy(text, block_ + used_);
        used_ += text.size();
    }

    void append(size_t count, char16_t c) {
        for (size_t index = 0; index < count; ++index)
            *this += c;
    }

private:
    static constexpr size_t kBlock = 64;

    void Flush() {
        Put({block_, used_});
        used_ = 0;
    }

    // A format that repeats the text would multiply it: what is shown stops at the bound.
    void Put(std::u16string_view text) {
        const size_t room = ov::kMostShownCharacters - std::min(ov::kMostShownCharacters, text_.size());
        text_.append(text.substr(0, room));
    }

    std::u16string& text_;
    int generalWidth_;
    char16_t block_[kBlock];
    size_t used_ = 0;
};

void Append(Output& out, std::string_view ascii) {
    for (const char c : ascii)
        out += static_cast<char16_t>(c);
}

std::string WithoutTrailingZeros(std::string decimals) {
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    return decimals;
}

std::string ExponentText(int exponent, int width) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

// General: as many digits as the column holds, the sign among them, and an exponent when the number is too large or
// too small for them. However wide the column, it shows no more than eleven characters besides the sign.
void AppendGeneral(Output& out, double value) {
    constexpr int kMostCharacters = ov::kMostGeneralCharacters;
    const int columnWidth = out.GeneralWidth();
    const int smallestPlainExponent = std::min(kSmallestPlainExponent, 4 - std::min(columnWidth, kMostCharacters));
    const size_t start = out.size();
    // A number whose shortest digits fit with room to spare, and that needs no exponent, is shown as they are written
    // without one; that is what the rounding below would come to, and most numbers are of this kind.
    constexpr double kPowersOfTen[] = {1e-4, 1e-5, 1e-6, 1e-7};
    const double smallestPlainMagnitude = kPowersOfTen[kSmallestPlainExponent - smallestPlainExponent];
    const double magnitude = std::abs(value);
    if (magnitude >= smallestPlainMagnitude && std::isfinite(magnitude)) {
        const int width = std::min(columnWidth - (value < 0 ? 1 : 0), kMostCharacters);
        // A whole number that fits has the digits of the integer, which are much quicker to find.
        constexpr double kLargestFitting = 1e8;
        char text[32];
        const char* const end =
            magnitude < kLargestFitting && IsWhole(magnitude)
                ? std::to_chars(std::begin(text), std::end(text), static_cast<int64_t>(magnitude)).ptr
                : std::to_chars(std::begin(text), std::end(text), magnitude, std::chars_format::fixed).ptr;
        if (end - text < width) {
            if (value < 0)
                out += u'-';
            Append(out, std::string_view(text, end));
            return;
        }
    }
    const Decimal decimal = Decimal::Of(magnitude);
    if (decimal.IsZero()) {
        out += u'0';
        return;
    }
    if (value < 0)
        out += u'-';
    const int width = std::min(columnWidth - static_cast<int>(out.size() - start), kMostCharacters);
    const int exponent = decimal.Exponent();
    if (exponent >= smallestPlainExponent && exponent < width) {
        Decimal plain = decimal;
        const int integerDigits = std::max(plain.point, 1);
        plain.RoundTo(std::max(0, width - integerDigits - 1));
        if (plain.point <= width) {
            const std::string integer = plain.IntegerPart();
            const std::string decimals = WithoutTrailingZeros(plain.Decimals(width));
            Append(out, integer.empty() ? "0" : integer);
            if (!decimals.empty()) {
                Append(out, ".");
                Append(out, decimals);
            }
            return;
        }
    }
    Decimal mantissa = decimal;
    int shownExponent = exponent;
    mantissa.point = 1;
    // "d.E+dd" around the decimals.
    const int exponentDigits = std::abs(exponent) >= 100 ? 3 : 2;
    mantissa.RoundTo(std::max(0, width - 4 - exponentDigits));
    if (mantissa.point > 1) {
        ++shownExponent;
        mantissa.point = 1;
    }
    Append(out, mantissa.IntegerPart());
    if (const std::string decimals = WithoutTrailingZeros(mantissa.Decimals(width)); !decimals.empty()) {
        Append(out, ".");
        Append(out, decimals);
    }
    Append(out, shownExponent < 0 ? "E-" : "E+");
    Append(out, ExponentText(shownExponent, 2));
}

void AppendHashes(Output& out) {
    out.append(kColumnCharacters, u'#');
}

// Places digits into a run of placeholders from the right; the first placeholder takes the digits left over. A
// placeholder without a digit shows 0 for 0, a space for ? and nothing for #.
class IntegerRun {
public:
    IntegerRun(std::u16string_view placeholders, std::string_view digits, bool grouping)
        : placeholders_(placeholders), digits_(digits), grouping_(grouping) {}

    void Emit(Output& out) {
        const int count = static_cast<int>(placeholders_.size());
        const int length = static_cast<int>(digits_.size());
        if (next_ >= count)
            return;
        const int fromRight = count - 1 - next_;
        if (next_ == 0) {
            for (int place = length - 1; place > fromRight; --place)
                EmitPlace(out, place, digits_[length - 1 - place]);
        }
        EmitPlace(out, fromRight, fromRight < length ? digits_[length - 1 - fromRight] : 0);
        ++next_;
    }

    // Digits with no placeholder to go to, as ".00" has for the units.
    void EmitAll(Output& out) {
        const int length = static_cast<int>(digits_.size());
        for (int place = length - 1; place >= 0; --place)
            EmitPlace(out, place, digits_[length - 1 - place]);
    }

private:
    void EmitPlace(Output& out, int place, char digit) {
        char16_t shown = digit;
        if (!digit) {
            const char16_t placeholder = placeholders_[placeholders_.size() - 1 - place];
            if (placeholder == u'#')
                return;
            shown = placeholder == u'0' ? u'0' : u' ';
        }
        out += shown;
        if (grouping_ && place > 0 && place % 3 == 0)
            out += shown == u' ' ? u' ' : u',';
    }

    std::u16string_view placeholders_;
    std::string_view digits_;
    bool grouping_;
    int next_ = 0;
};

// Places decimals from the left. Zeros at the end show as nothing for # and as spaces for ?.
class DecimalRun {
public:
    DecimalRun(std::u16string_view placeholders, std::string_view digits)
        : placeholders_(placeholders), digits_(digits), significant_(digits.size()) {
        while (significant_ > 0 && digits_[significant_ - 1] == '0' && placeholders_[significant_ - 1] != u'0')
            --significant_;
    }

    void Emit(Output& out) {
        if (next_ < significant_)
            out += static_cast<char16_t>(digits_[next_]);
        else if (next_ < digits_.size() && placeholders_[next_] == u'?')
            out += u' ';
        ++next_;
    }

private:
    std::u16string_view placeholders_;
    std::string_view digits_;
    size_t significant_;
    size_t next_ = 0;
};

std::u16string PlaceholdersOf(const std::vector<Item>& items, size_t from, size_t to) {
    std::u16string placeholders;
    for (size_t at = from; at < to; ++at) {
        if (items[at].kind == ItemKind::Digit)
            placeholders += items[at].text;
    }
    return placeholders;
}

void EmitLiteral(const Item& item, Output& out) {
    out += item.text;
}

// A number with decimals, or with an exponent.
void AppendDecimal(Output& out, const Section& section, Decimal value, double magnitude) {
    const std::vector<Item>& items = section.items;
    const NumberLayout& layout = section.layout;
    const size_t mantissaEnd = layout.exponent < 0 ? items.size() : static_cast<size_t>(layout.exponent);
    int exponent = 0;
    if (layout.exponent >= 0 && !value.IsZero()) {
        const int integerDigits = std::max(layout.integerDigits, 1);
        const int step = layout.engineering ? layout.integerDigits : 1;
        const int leading = value.Exponent();
        exponent = layout.engineering ? static_cast<int>(std::floor(static_cast<double>(leading) / step)) * step
                                      : leading - (integerDigits - 1);
        Decimal mantissa = value;
        mantissa.point -= exponent;
        mantissa.RoundTo(layout.decimalDigits);
        if (mantissa.point > (layout.engineering ? layout.integerDigits : integerDigits)) {
            exponent += step;
            mantissa = value;
            mantissa.point -= exponent;
        }
        value = mantissa;
    }
    value.RoundTo(layout.decimalDigits);

    std::string integerRoom;
    const std::string_view integerDigits = value.IntegerPart(integerRoom);
    const std::string decimalDigits = value.Decimals(layout.decimalDigits);
    const std::string exponentDigits = layout.exponent >= 0 ? ExponentText(exponent, 0) : std::string();
    IntegerRun integer(layout.integerPlaceholders, integerDigits, layout.grouping);
    DecimalRun decimals(layout.decimalPlaceholders, decimalDigits);
    IntegerRun exponentRun(layout.exponentPlaceholders, exponentDigits, false);

    bool pastPoint = false;
    for (size_t at = 0; at < items.size(); ++at) {
        const Item& item = items[at];
        switch (item.kind) {
        case ItemKind::Digit:
            if (at > mantissaEnd)
                exponentRun.Emit(out);
            else if (pastPoint)
                decimals.Emit(out);
            else
                integer.Emit(out);
            break;
        case ItemKind::Point:
            if (layout.integerPlaceholders.empty())
                integer.EmitAll(out);
            pastPoint = true;
            out += u'.';
            break;
        case ItemKind::Exponent:
            out += item.text[0];
            if (exponent < 0)
                out += u'-';
            else if (item.text[1] == u'+')
                out += u'+';
            break;
        case ItemKind::General:
            AppendGeneral(out, magnitude);
            break;
        default:
            EmitLiteral(item, out);
            break;
        }
    }
}

// The last convergent of the continued fraction of `value` whose denominator is at most `largest`: a spreadsheet
// takes that one, not the nearest fraction of such a denominator. A convergent within `precision` of the value is the
// value as far as a double tells, and those after it would only write out its rounding.
std::pair<double, double> LastConvergent(double value, double largest, double precision) {
    double previousNumerator = 0, previousDenominator = 1;
    double numerator = 1, denominator = 0;
    double rest = value;
    for (int step = 0; step < 64; ++step) {
        // 1/x of a decimal that a double holds a little low, such as 0.3, lands just under a whole number: the
        // decimal's continued fraction has that whole number there.
        constexpr double kNearlyWhole = 1e-9;
        double whole = std::floor(rest);
        if (rest - whole > 1 - kNearlyWhole * std::max(rest, 1.0))
            whole += 1;
        const double nextDenominator = whole * denominator + previousDenominator;
        if (nextDenominator > largest)
            break;
        const double nextNumerator = whole * numerator + previousNumerator;
        previousNumerator = numerator;
        previousDenominator = denominator;
        numerator = nextNumerator;
        denominator = nextDenominator;
        const double fraction = rest - whole;
        if (fraction < 1e-12 || numerator > 1e15 || std::abs(value - numerator / denominator) <= precision)
            break;
        rest = 1 / fraction;
    }
    return {numerator, denominator};
}

std::string WholeDigits(double value) {
    return Decimal::Of(value).IntegerPart();
}

// The numerator stands at the right of its placeholders and the denominator at the left of its own; spaces may
// stand between them and the slash. A zero numerator shows as 0 only when there is no whole part to show instead.
void AppendFraction(Output& out, const Section& section, double value) {
    const std::vector<Item>& items = section.items;
    const NumberLayout& layout = section.layout;
    const size_t slash = static_cast<size_t>(layout.slash);
    const size_t numeratorStart = static_cast<size_t>(layout.numeratorStart);
    const size_t denominatorEnd = static_cast<size_t>(layout.denominatorEnd);
    const std::u16string wholePlaceholders = PlaceholdersOf(items, 0, numeratorStart);
    const bool hasWhole = !wholePlaceholders.empty();

    double whole = hasWhole ? std::floor(value) : 0;
    const double fraction = value - whole;
    double numerator = 0;
    double denominator = 1;
    if (layout.fixedDenominator > 0) {
        denominator = layout.fixedDenominator;
        numerator = std::round(fraction * denominator);
    } else {
        constexpr int kMostDenominatorDigits = 9;
        const double largest = std::pow(10.0, std::min(layout.denominatorDigits, kMostDenominatorDigits)) - 1;
        const double precision = std::max(value, 1.0) * std::numeric_limits<double>::epsilon();
        std::tie(numerator, denominator) = LastConvergent(fraction, largest, precision);
    }
    if (hasWhole && numerator >= denominator) {
        whole += 1;
        numerator = 0;
    }
    const bool blank = hasWhole && numerator == 0;

    std::string wholeText = WholeDigits(whole);
    if (wholeText.empty() && blank)
        wholeText = "0";
    IntegerRun wholeRun(wholePlaceholders, wholeText, layout.grouping);
    const std::u16string numeratorPlaceholders = PlaceholdersOf(items, numeratorStart, slash);
    std::string numeratorText = WholeDigits(numerator);
    if (numeratorText.empty())
        numeratorText = "0";
    IntegerRun numeratorRun(numeratorPlaceholders, numeratorText, false);
    const std::string denominatorText = WholeDigits(denominator);
    size_t denominatorPlace = 0;
    size_t lastDenominatorDigit = slash;
    for (size_t at = slash; at < denominatorEnd; ++at) {
        if (items[at].kind == ItemKind::Digit)
            lastDenominatorDigit = at;
    }

    for (size_t at = 0; at < items.size(); ++at) {
        const Item& item = items[at];
        const bool inFraction = at >= numeratorStart && at < denominatorEnd;
        if (inFraction && blank) {
            out.append(item.text.size(), u' ');
        } else if (item.kind == ItemKind::Digit && at < numeratorStart) {
            wholeRun.Emit(out);
        } else if (item.kind == ItemKind::Digit && at < slash) {
            numeratorRun.Emit(out);
        } else if (item.kind == ItemKind::Digit && inFraction) {
            if (denominatorPlace < denominatorText.size())
                out += denominatorText[denominatorPlace];
            else if (item.text == u"?")
                out += u' ';
            ++denominatorPlace;
            if (at == lastDenominatorDigit && denominatorPlace < denominatorText.size())
                Append(out, std::string_view(denominatorText).substr(denominatorPlace));
        } else if (item.kind == ItemKind::Slash) {
            out += u'/';
        } else if (item.kind == ItemKind::General) {
            AppendGeneral(out, value);
        } else {
            EmitLiteral(item, out);
        }
    }
}

void AppendNumber(Output& out, const Section& section, double magnitude) {
    if (section.layout.slash >= 0) {
        AppendFraction(out, section, magnitude * std::pow(100.0, section.layout.percent));
        return;
    }
    if (!section.hasDigits && !section.items.empty() &&
        std::ranges::none_of(section.items, [](const Item& item) { return item.kind == ItemKind::Point; })) {
        for (const Item& item : section.items) {
            if (item.kind == ItemKind::General)
                AppendGeneral(out, magnitude);
            else
                out += item.text;
        }
        return;
    }
    Decimal value = Decimal::Of(magnitude);
    if (!value.IsZero())
        value.point += 2 * section.layout.percent - 3 * section.layout.scale;
    AppendDecimal(out, section, value, magnitude);
}

// Days from 1 January 1900, which is day 1, with the 29 February that the 1900 system counts.
struct CalendarDate {
    int year, month, day, weekday;  // weekday 0 is Sunday

    static CalendarDate Of(int64_t serial) {
        constexpr int64_t kLeapDay = 60;
        const int weekday = static_cast<int>((serial + 6) % 7);
        if (serial == 0)
            return {1900, 1, 0, weekday};
        if (serial == kLeapDay)
            return {1900, 2, 29, weekday};
        // Days from 1 March of the year 0 of the Gregorian calendar; the days before the leap day are one later.
        const int64_t days = serial + (serial < kLeapDay ? 693900 : 693899);
        const int64_t era = days / 146097;
        const int64_t dayOfEra = days - era * 146097;
        const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
        const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
        const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
        const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
        return {year, month, day, weekday};
    }
};

// The same day in the tabular Hijri calendar: 30-year cycles with 11 leap years, whose first day is 15 July 622 of
// the Julian calendar.
CalendarDate HijriDateOf(const CalendarDate& date) {
    // The Julian day number of the Gregorian date.
    const int64_t shifted = date.month <= 2 ? 1 : 0;
    const int64_t year = date.year + 4800 - shifted;
    const int64_t month = date.month + 12 * shifted - 3;
    const int64_t julianDay =
        date.day + (153 * month + 2) / 5 + 365 * year + year / 4 - year / 100 + year / 400 - 32045;
    int64_t days = julianDay - 1948439 + 10632;
    const int64_t cycles = (days - 1) / 10631;
    days = days - 10631 * cycles + 354;
    const int64_t yearOfCycle = ((10985 - days) / 5316) * ((50 * days) / 17719) + (days / 5670) * ((43 * days) / 15238);
    days = days - ((30 - yearOfCycle) / 15) * ((17719 * yearOfCycle) / 50) -
           (yearOfCycle / 16) * ((15238 * yearOfCycle) / 43) + 29;
    const int64_t hijriMonth = (24 * days) / 709;
    const int64_t hijriDay = days - (709 * hijriMonth) / 24;
    return {static_cast<int>(30 * cycles + yearOfCycle - 30), static_cast<int>(hijriMonth), static_cast<int>(hijriDay),
            date.weekday};
}

constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// The first day that the 1900 system cannot show: 1 January 10000.
constexpr double kFirstDayPastCalendar = 2958466;

std::string Padded(int64_t number, int width) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

void AppendDate(Output& out, const Section& section, double value) {
    if (value < 0 || value >= kFirstDayPastCalendar) {
        AppendHashes(out);
        return;
    }
    int decimals = 0;
    for (const Item& item : section.items) {
        if (item.kind == ItemKind::SubSecond)
            decimals = std::max(decimals, item.count);
    }
    // What is shown is rounded to its smallest unit, and the larger units are counted from that.
    const int64_t perSecond = static_cast<int64_t>(std::pow(10, decimals));
    const int64_t perDay = 86400 * perSecond;
    const int64_t ticks = std::llround(value * static_cast<double>(perDay));
    const int64_t days = ticks / perDay;
    const int64_t secondsOfDay = ticks % perDay / perSecond;
    const int64_t fraction = ticks % perSecond;
    const CalendarDate gregorian = CalendarDate::Of(days);
    // Day 0 and the 29 February of 1900 are no days of the other calendar; they take the day before.
    const CalendarDate date = section.isHijri
                                  ? HijriDateOf(days == 0 ? CalendarDate{1899, 12, 31, 0}
                                                : gregorian.day == 29 && gregorian.month == 2 && gregorian.year == 1900
                                                    ? CalendarDate{1900, 2, 28, 0}
                                                    : gregorian)
                                  : gregorian;
    const int64_t hour = secondsOfDay / 3600;
    const int64_t totalSeconds = ticks / perSecond;

    for (const Item& item : section.items) {
        switch (item.kind) {
        case ItemKind::Year:
            Append(out, item.count <= 2 ? Padded(date.year % 100, 2) : Padded(date.year, 4));
            break;
        case ItemKind::EraYear:
            Append(out, std::to_string(date.year));
            break;
        case ItemKind::BuddhistYear: {
            constexpr int kBuddhistEraYears = 543;
            const int year = date.year + kBuddhistEraYears;
            Append(out, item.count <= 2 ? Padded(year % 100, 2) : Padded(year, 4));
            break;
        }
        case ItemKind::Month:
            if (item.count <= 2)
                Append(out, Padded(date.month, item.count));
            else if (item.count == 5)
                Append(out, kMonthNames[date.month - 1].substr(0, 1));
            else
                Append(out, kMonthNames[date.month - 1].substr(0, item.count == 3 ? 3 : std::string_view::npos));
            break;
        case ItemKind::Day:
            if (item.count <= 2)
                Append(out, Padded(date.day, item.count));
            else
                Append(out, kDayNames[date.weekday].substr(0, item.count == 3 ? 3 : std::string_view::npos));
            break;
        case ItemKind::Hour: {
            int64_t shown = hour;
            if (section.hasTwelveHours)
                shown = shown % 12 == 0 ? 12 : shown % 12;
            Append(out, Padded(shown, std::min(item.count, 2)));
            break;
        }
        case ItemKind::Minute:
            Append(out, Padded(totalSeconds / 60 % 60, std::min(item.count, 2)));
            break;
        case ItemKind::Second:
            Append(out, Padded(totalSeconds % 60, std::min(item.count, 2)));
            break;
        case ItemKind::SubSecond:
            Append(out, ".");
            Append(out, Padded(fraction, decimals).substr(0, item.count));
            break;
        case ItemKind::AmPm: {
            const bool afternoon = hour >= 12;
            // "AM/PM" shows in capitals however it is written; "A/P" shows the letter as it is written.
            if (item.text.size() == 3)
                out += item.text[afternoon ? 2 : 0];
            else
                out += afternoon ? u"PM" : u"AM";
            break;
        }
        case ItemKind::ElapsedHours:
            Append(out, Padded(totalSeconds / 3600, item.count));
            break;
        case ItemKind::ElapsedMinutes:
            Append(out, Padded(totalSeconds / 60, item.count));
            break;
        case ItemKind::ElapsedSeconds:
            Append(out, Padded(totalSeconds, item.count));
            break;
        case ItemKind::General:
            AppendGeneral(out, value);
            break;
        default:
            EmitLiteral(item, out);
            break;
        }
    }
}

// The section for text: the fourth, or a last one that holds @.
int TextSectionOf(const Code& code) {
    const int count = static_cast<int>(code.sections.size());
    if (count == 4)
        return 3;
    return code.sections.back().isText ? count - 1 : -1;
}

struct Choice {
    const Section* section = nullptr;  // none: General
    bool keepsSign = true;
};

// Without conditions, the first section is for numbers that are positive (or zero, when there is no third), the
// second for negative ones, which it shows without their sign, and the third for zero. With conditions, the first
// section whose condition holds shows the number, and a last section without a condition takes the rest; General
// keeps the sign in whichever section they choose.
Choice ChooseSection(const Code& code, double value) {
    std::array<const Section*, kMostShownSections> numeric{};
    size_t count = 0;
    bool hasConditions = false;
    const int textSection = TextSectionOf(code);
    for (int index = 0; index < static_cast<int>(code.sections.size()) && count < numeric.size(); ++index) {
        if (index == textSection)
            continue;
        numeric[count++] = &code.sections[index];
        hasConditions = hasConditions || code.sections[index].condition.has_value();
    }
    if (count == 0)
        return {};
    if (!hasConditions) {
        if (count == 1 || value > 0 || (count == 2 && value == 0))
            return {numeric[0], true};
        return value < 0 ? Choice{numeric[1], false} : Choice{numeric[2], true};
    }
    for (size_t index = 0; index < count; ++index) {
        const Section* section = numeric[index];
        if (section->condition) {
            if (section->condition->Holds(value))
                return {section, section->hasGeneral || !(index == 1 && section->condition->OnlyNegative())};
        } else if (index + 1 == count) {
            return {section, true};
        } else if (index == 0 ? value >= 0 : value < 0) {
            return {section, section->hasGeneral || index != 1};
        }
    }
    return {};
}

// Adds what the format shows for the value.
void ShowValue(const ov::NumberFormat& format, double value, Output& out) {
    const Choice choice = ChooseSection(format.Parts(), value);
    if (format.text.empty() || !choice.section) {
        AppendGeneral(out, value);
        return;
    }
    const Section& section = *choice.section;
    if (section.items.empty())
        return;
    if (section.items.size() == 1 && section.hasGeneral) {
        AppendGeneral(out, choice.keepsSign ? value : std::abs(value));
        return;
    }
    if (section.isDate) {
        AppendDate(out, section, choice.keepsSign ? value : std::abs(value));
        return;
    }
    // The sign goes before all that the section shows of the number; a section that shows nothing of it shows no sign.
    const bool showsNumber =
        section.hasDigits || section.hasGeneral ||
        std::ranges::any_of(section.items, [](const Item& item) { return item.kind == ItemKind::Point; });
    if (value < 0 && choice.keepsSign && showsNumber)
        out += u'-';
    AppendNumber(out, section, std::abs(value));
}

// The whole characters of a column, from what the caller gives: no more than General fits with a sign.
int GeneralWidthOf(double columnCharacters) {
    if (!(columnCharacters >= 1))
        return 1;
    return static_cast<int>(std::min<double>(columnCharacters, ov::kMostGeneralCharacters + 1));
}

// Replaces `text` with what the format shows for the value.
void RenderValue(const ov::NumberFormat& format, double value, int generalWidth, std::u16string& text) {
    Output out(text, generalWidth);
    ShowValue(format, value, out);
    out.Finish();
}

// Replaces `shown` with what the format shows for the text: General in the section for text shows the text too.
void RenderText(const ov::NumberFormat& format, std::u16string_view text, std::u16string& shown) {
    Output out(shown, kColumnCharacters);
    const int textSection = TextSectionOf(format.Parts());
    if (textSection < 0) {
        out += text;
    } else {
        for (const Item& item : format.Parts().sections[textSection].items) {
            const bool isText = item.kind == ItemKind::Text || item.kind == ItemKind::General;
            out += isText ? text : std::u16string_view(item.text);
        }
    }
    out.Finish();
}

}  // namespace

HRESULT _XNFFormatNumber(const ov::NumberFormat* format, double value, BSTR* out) {
    if (!format || !out || !std::isfinite(value))
        return E_INVALIDARG;
    std::u16string shown;
    RenderValue(*format, value, kColumnCharacters, shown);
    *out = SysAllocString(shown);
    return S_OK;
}

HRESULT _XNFFormatText(const ov::NumberFormat* format, const char16_t* text, BSTR* out) {
    if (!format || !text || !out)
        return E_INVALIDARG;
    std::u16string shown;
    RenderText(*format, text, shown);
    *out = SysAllocString(shown);
    return S_OK;
}

HRESULT _XNFFormatNumberInto(const ov::NumberFormat* format, double value, std::u16string& out) {
    return _XNFFormatNumberInColumn(format, value, kColumnCharacters, out);
}

HRESULT _XNFFormatNumberInColumn(const ov::NumberFormat* format, double value, double columnCharacters,
                                 std::u16string& out) {
    if (!format || !std::isfinite(value))
        return E_INVALIDARG;
    RenderValue(*format, value, GeneralWidthOf(columnCharacters), out);
    return S_OK;
}

HRESULT _XNFFormatTextInto(const ov::NumberFormat* format, std::u16string_view text, std::u16string& out) {
    if (!format)
        return E_INVALIDARG;
    RenderText(*format, text, out);
    return S_OK;
}
