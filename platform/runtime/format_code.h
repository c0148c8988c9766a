// A number format taken apart into the items that show a value: what the compiler keeps besides the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nvo/number_format.h"

namespace ov::format_code {

enum class ItemKind : uint8_t {
    Literal,       // shown as `text`
    Written,       // digits 1 to 9 as written, shown as `text`: a fraction's denominator when they follow its slash
    General,       // the value as the column shows it, up to eleven characters
    Digit,         // a placeholder: `text` is 0, # or ?
    Point,         // the decimal point
    Comma,         // groups thousands or divides by a thousand, as its place says
    Exponent,      // E+ or E-, as written
    Slash,         // between the numerator and the denominator of a fraction
    Text,          // the cell's text
    Year,          // `count` letters each
    EraYear,       // the year of the era, in full
    BuddhistYear,  // the year of the Buddhist era: two digits or four, as y
    Month,
    Minute,
    Day,
    Hour,
    Second,
    SubSecond,  // `count` decimals of a second
    AmPm,       // AM/PM or A/P, as written
    ElapsedHours,
    ElapsedMinutes,
    ElapsedSeconds,
};

struct Item {
    ItemKind kind = ItemKind::Literal;
    int count = 1;
    std::u16string text;  // what the item shows when it stands for itself
};

struct Condition {
    enum class Test : uint8_t { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };
    Test test = Test::Equal;
    double bound = 0;

    bool Holds(double value) const;
    // Whether every value that passes is negative, so that the section shows the value without its sign.
    bool OnlyNegative() const;
};

// Where the parts of a number go among the items of a section.
struct NumberLayout {
    bool grouping = false;  // thousands separators
    int scale = 0;          // thousands divided away by trailing commas
    int percent = 0;        // hundreds multiplied in by % signs
    int integerDigits = 0;
    int decimalDigits = 0;
    bool engineering = false;  // the exponent is a multiple of the integer digits
    int exponent = -1;         // the index of the exponent item; -1 for none
    int slash = -1;            // the index of a fraction's slash; -1 for none
    int numeratorStart = -1;   // the index of a fraction's first numerator placeholder
    int denominatorEnd = -1;   // the index past its denominator's last item
    int fixedDenominator = 0;  // a fraction's written denominator; 0 when it is found
    int denominatorDigits = 0;
    // The placeholders of each part, in order.
    std::u16string integerPlaceholders;
    std::u16string decimalPlaceholders;
    std::u16string exponentPlaceholders;
};

struct Section {
    std::vector<Item> items;
    std::optional<Condition> condition;
    bool isText = false;  // it has @
    bool isDate = false;  // it has date or time codes
    bool hasTwelveHours = false;
    bool isHijri = false;  // its dates are of the Hijri calendar (B2)
    bool hasGeneral = false;
    bool hasDigits = false;
    NumberLayout layout;
};

struct Code {
    std::vector<Section> sections;
};

// Reads a format in the application's dialect that the compiler has taken.
Code CompileCode(std::u16string_view text);

}  // namespace ov::format_code

struct ov::NumberFormat {
    std::u16string text;  // in the application's dialect
    NumberFormatSections sections;
    // Taken apart when a value is first shown: most formats are compiled only to learn what they show.
    mutable std::optional<format_code::Code> code;

    const format_code::Code& Parts() const {
        if (!code)
            code = format_code::CompileCode(text);
        return *code;
    }
};
