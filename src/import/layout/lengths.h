#pragma once

// The lengths against which percentage widths are measured.

#include "base/text/text.h"
#include "base/values/units.h"

namespace layout {

struct LengthRecord {
    double value = 0;
    units_type unit = units_type::None;

    bool operator==(const LengthRecord&) const = default;
};

// A sign, digits with a point, then "%" or the first two letters of a unit. What is missing reads as 0 and no unit.
LengthRecord ParseNumberWithUnit(WStringView text);

// To twips, with a half added for truncating. A number without a unit counts pixels; a percentage gives 0.
double ConvertLength(LengthRecord length);

}  // namespace layout
