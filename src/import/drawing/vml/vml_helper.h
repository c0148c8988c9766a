// The small grammars of VML attribute values. Every number saturates.
#pragma once

#include <optional>
#include <vector>

#include "base/values/color_code.h"
#include "base/values/units.h"

struct VmlLength {
    units_type unit = units_type::Invalid;
    float value = 0;

    bool IsValid() const { return unit != units_type::Invalid; }
    bool operator==(const VmlLength&) const = default;
};

// One stop of a gradient.
struct ColorStop {
    COLORREF color = 0;
    int32_t position = 0;  // 16.16

    bool operator==(const ColorStop&) const = default;
};

struct ShadowMatrix {
    int32_t sxx = 0;  // these four are 16.16
    int32_t sxy = 0;
    int32_t syx = 0;
    int32_t syy = 0;
    int32_t px = 0;  // and these two 8.24
    int32_t py = 0;

    bool operator==(const ShadowMatrix&) const = default;
};

// The unit is found anywhere in the text. "gd" counts as no unit.
VmlLength ParseVmlLength(WStringView text);

// A negative length comes out as long as the positive one.
int32_t VmlLengthToTwips(VmlLength length);
int32_t LengthToEmu(VmlLength length);

// A plain number, or a count of 65536ths marked by "f" or "fd".
int32_t ParseFixed16(WStringView text);
int32_t ParseFixed8_24(WStringView text);

// The text's first word as a colour code or one of the 16 basic names; kNotAColor for anything else.
COLORREF ParseColorWord(WStringView text);

// "position colour"; all zero for any other text.
ColorStop ParseColor(WStringView text);
// Stops between semicolons; empty when there is none.
std::vector<ColorStop> ParseColors(WStringView text);

// The modifier word of "fill darken(n)" or "fill lighten(n)".
std::optional<uint32_t> ParseFillColorModifier(WStringView text);

// The opaque colour that "shadow add(n)" makes of `color`.
std::optional<uint32_t> ParseShadowAdd(WStringView text, uint32_t color);

// The values between commas, without white space. An empty value counts, except at the end.
std::vector<WString> SplitVector(WStringView text);

// These three want exactly two values; otherwise they answer false and both outputs are 0.
bool ParseVector(WStringView text, int32_t& a, int32_t& b);
bool ParseVectorToEmu(WStringView text, int32_t& a, int32_t& b);
bool ParseVectorToTwip(WStringView text, int32_t& a, int32_t& b);

// These three change only the outputs that the text has a value for, and none when it has too many.
bool ParseVectorToFixed(WStringView text, int32_t& a, int32_t& b);
bool ParseIntVector(WStringView text, int32_t& a, int32_t& b, int32_t& c);
bool ParseVector3ToEmu(WStringView text, int32_t& a, int32_t& b, int32_t& c);

ShadowMatrix ParseShadowMatrix(WStringView text);
