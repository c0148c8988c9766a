/*
 * Reads a length from text and turns it into twips, with one table of units serving both steps.
 * Parsing finds the unit by the start of its name, and conversion looks up the same row by its
 * enumerator.
 */
#include "import/layout/lengths.h"

#include <cmath>

#include "base/values/numbers.h"

namespace layout {
namespace {

struct UnitRow {
    WStringView name;
    units_type unit;
    // 0 for pixels, whose size is the screen's to tell.
    double twips;
};

constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.38;
constexpr double kFontSizeTwips = 10.5 * kTwipsPerPoint;

constexpr UnitRow kUnits[] = {
    {u"cm", units_type::Cm, 10 * kTwipsPerMillimetre},
    {u"mm", units_type::Mm, kTwipsPerMillimetre},
    {u"in", units_type::In, kTwipsPerInch},
    {u"pc", units_type::Pc, kFontSizeTwips},
    {u"em", units_type::Em, kFontSizeTwips},
    {u"ex", units_type::Ex, 52 * kTwipsPerPoint},
    {u"px", units_type::Px, 0},
    {u"pt", units_type::Pt, kTwipsPerPoint},
};

units_type UnitAtStartOf(WStringView suffix) {
    if (suffix.starts_with(u'%'))
        return units_type::Percent;
    for (const UnitRow& row : kUnits) {
        if (StartsWithNoCase(suffix, row.name))
            return row.unit;
    }
    return units_type::None;
}

}  // namespace

LengthRecord ParseNumberWithUnit(WStringView text) {
    // In a run of signs the last one counts, so "+-5" gives -5. At the end of the text the search
    // yields npos, which min brings back to the size.
    const size_t start = std::min(text.find_first_not_of(u"+-"), text.size());
    const size_t end = std::min(text.find_first_not_of(u"0123456789.", start), text.size());
    const double magnitude = _wtof(text.substr(start, end - start));
    const bool isNegative = start > 0 && text[start - 1] == u'-';
    return {isNegative ? -magnitude : magnitude, UnitAtStartOf(text.substr(end))};
}

double ConvertLength(LengthRecord length) {
    if (length.value == 0 || length.unit == units_type::Percent || length.unit == units_type::Invalid)
        return 0;
    // Pixels must leave here, because their row in the table holds 0 twips.
    if (length.unit == units_type::None || length.unit == units_type::Px)
        return PixelsToTwips(length.value);
    for (const UnitRow& row : kUnits) {
        // The half takes the sign of the value, so that truncating rounds both ways alike: 2pt
        // becomes 40.5 and then 40, -2pt becomes -40.5 and then -40.
        if (row.unit == length.unit)
            return length.value * row.twips + std::copysign(0.5, length.value);
    }
    return length.value;
}

}  // namespace layout
