#include "import/drawing/vml/vml_helper.h"

#include <limits>

#include "base/values/numbers.h"
#include "import/drawing/common/color_modifier.h"

namespace {

struct UnitName {
    WStringView text;
    units_type unit;
};

// In the order in which they are looked for.
constexpr UnitName kUnits[] = {
    {u"cm", units_type::Cm},     {u"mm", units_type::Mm},   {u"in", units_type::In}, {u"pt", units_type::Pt},
    {u"pc", units_type::Pc},     {u"em", units_type::Em},   {u"ex", units_type::Ex}, {u"px", units_type::Px},
    {u"%", units_type::Percent}, {u"gd", units_type::None},
};

struct ColorName {
    WStringView text;
    COLORREF color;
};

constexpr ColorName kColors[] = {
    {u"black", RGB(0, 0, 0)},       {u"silver", RGB(192, 192, 192)}, {u"gray", RGB(128, 128, 128)},
    {u"white", RGB(255, 255, 255)}, {u"maroon", RGB(128, 0, 0)},     {u"red", RGB(255, 0, 0)},
    {u"purple", RGB(128, 0, 128)},  {u"fuchsia", RGB(255, 0, 255)},  {u"green", RGB(0, 128, 0)},
    {u"lime", RGB(0, 255, 0)},      {u"olive", RGB(128, 128, 0)},    {u"yellow", RGB(255, 255, 0)},
    {u"navy", RGB(0, 0, 128)},      {u"blue", RGB(0, 0, 255)},       {u"teal", RGB(0, 128, 128)},
    {u"aqua", RGB(0, 255, 255)},
};

// The number that is left when `mark` is taken out of the text; nothing when the mark is not in it.
std::optional<double> NumberWithout(WStringView text, WStringView mark) {
    if (!Contains(text, mark))
        return std::nullopt;
    return _wtof(ReplaceAll(text, mark, u""));
}

float ToFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

// The n of "function(n)", given the name with its opening parenthesis.
std::optional<uint8_t> AmountOf(WStringView text, WStringView function) {
    WString lower = ToLowerAscii(text);
    std::erase(lower, u')');
    if (!Contains(lower, function))
        return std::nullopt;
    return Saturate<uint8_t>(_wtoi(ReplaceAll(lower, function, u"")));
}

bool ParseLengthPair(WStringView text, int32_t& a, int32_t& b, int32_t (*convert)(VmlLength)) {
    a = b = 0;
    const std::vector<WString> values = SplitVector(text);
    if (values.size() != 2)
        return false;
    a = convert(ParseVmlLength(values[0]));
    b = convert(ParseVmlLength(values[1]));
    return true;
}

// Calls `read` with each value and its output; false when there are too many values or `read` refuses one.
template <class Read>
bool ParseValues(WStringView text, std::initializer_list<int32_t*> outputs, Read read) {
    const std::vector<WString> values = SplitVector(text);
    if (values.size() > outputs.size())
        return false;
    bool understood = true;
    for (size_t i = 0; i < values.size(); ++i)
        understood &= read(values[i], *outputs.begin()[i]);
    return understood;
}

}  // namespace

VmlLength ParseVmlLength(WStringView text) {
    WString plain = ToLowerAscii(text);
    std::erase_if(plain, [](char16_t c) { return c == u'"' || c == u'\''; });
    for (const UnitName& name : kUnits) {
        if (const std::optional<double> value = NumberWithout(plain, name.text))
            return {name.unit, ToFloat(*value)};
    }
    return IsNumericString(plain) ? VmlLength{units_type::None, ToFloat(_wtof(plain))} : VmlLength{};
}

int32_t VmlLengthToTwips(VmlLength length) {
    if (length.value < 0)
        return -LengthToTwips(CssLengthKind::Length, length.unit, -length.value);
    return LengthToTwips(CssLengthKind::Length, length.unit, length.value);
}

int32_t LengthToEmu(VmlLength length) {
    return SaturatingMultiply(VmlLengthToTwips(length), kEmuPerPoint / kTwipsPerPoint);
}

int32_t ParseFixed16(WStringView text) {
    for (const WStringView mark : {u"fd", u"f"}) {
        if (const std::optional<double> fixed = NumberWithout(text, mark))
            return Saturate<int32_t>(*fixed);
    }
    return Saturate<int32_t>(_wtof(text) * kFixedOne);
}

int32_t ParseFixed8_24(WStringView text) {
    constexpr double kFurtherBits = 256;
    return Saturate<int32_t>(NumberWithout(text, u"f").value_or(_wtof(text) * kFixedOne) * kFurtherBits);
}

COLORREF ParseColorWord(WStringView text) {
    // Spreadsheets write a palette position behind the colour: "red [10]".
    text = Trim(text);
    const WStringView word(text.begin(), std::find_if(text.begin(), text.end(), IsSpace));
    for (const ColorName& name : kColors) {
        if (EqualsNoCase(word, name.text))
            return name.color;
    }
    return ParseColorCode(word);
}

ColorStop ParseColor(WStringView text) {
    const std::vector<WStringView> words = SplitByChar(Trim(text), u' ');
    if (words.size() != 2)
        return {};
    return {ParseColorWord(words[1]), ParseFixed16(words[0])};
}

std::vector<ColorStop> ParseColors(WStringView text) {
    std::vector<ColorStop> stops;
    for (const WStringView stop : SplitByChar(text, u';'))
        stops.push_back(ParseColor(stop));
    return stops;
}

std::optional<uint32_t> ParseFillColorModifier(WStringView text) {
    if (const std::optional<uint8_t> amount = AmountOf(text, u"fill darken("))
        return MakeColorModifier(ov::ColorOperation::Darken, *amount);
    if (const std::optional<uint8_t> amount = AmountOf(text, u"fill lighten("))
        return MakeColorModifier(ov::ColorOperation::Lighten, *amount);
    return std::nullopt;
}

std::optional<uint32_t> ParseShadowAdd(WStringView text, uint32_t color) {
    constexpr uint32_t kOpaque = 0xFF000000;
    const std::optional<uint8_t> amount = AmountOf(text, u"shadow add(");
    if (!amount)
        return std::nullopt;
    return kOpaque | ApplyColorModifier(color, MakeColorModifier(ov::ColorOperation::Add, *amount));
}

std::vector<WString> SplitVector(WStringView text) {
    // The space keeps an empty value from being dropped by the split.
    const WString padded = ReplaceAll(text, u",", u" ,");
    std::vector<WString> values;
    for (const WStringView value : SplitByChar(padded, u','))
        std::erase_if(values.emplace_back(value), IsSpace);
    return values;
}

bool ParseVector(WStringView text, int32_t& a, int32_t& b) {
    return ParseLengthPair(text, a, b, [](VmlLength length) { return Saturate<int32_t>(length.value); });
}

bool ParseVectorToEmu(WStringView text, int32_t& a, int32_t& b) {
    return ParseLengthPair(text, a, b, LengthToEmu);
}

bool ParseVectorToTwip(WStringView text, int32_t& a, int32_t& b) {
    return ParseLengthPair(text, a, b, VmlLengthToTwips);
}

bool ParseVectorToFixed(WStringView text, int32_t& a, int32_t& b) {
    return ParseValues(text, {&a, &b}, [](WStringView value, int32_t& output) {
        const VmlLength length = ParseVmlLength(value);
        if (length.unit == units_type::None)
            output = Saturate<int32_t>(double{length.value} * kFixedOne);
        else if (length.unit == units_type::Percent)
            output = Saturate<int32_t>(length.value / 100.0 * kFixedOne);
        return length.IsValid();
    });
}

bool ParseIntVector(WStringView text, int32_t& a, int32_t& b, int32_t& c) {
    return ParseValues(text, {&a, &b, &c}, [](WStringView value, int32_t& output) {
        if (IsNumericString(value))
            output = _wtoi(value);
        return true;
    });
}

bool ParseVector3ToEmu(WStringView text, int32_t& a, int32_t& b, int32_t& c) {
    return ParseValues(text, {&a, &b, &c}, [](WStringView value, int32_t& output) {
        output = LengthToEmu(ParseVmlLength(value));
        return true;
    });
}

ShadowMatrix ParseShadowMatrix(WStringView text) {
    std::vector<WString> values = SplitVector(text);
    values.resize(6);
    const auto scale = [](WStringView value) {
        const int32_t factor = ParseFixed16(value);
        return factor != 0 ? factor : kFixedOne;
    };
    return {.sxx = scale(values[0]),
            .sxy = ParseFixed16(values[1]),
            .syx = ParseFixed16(values[2]),
            .syy = scale(values[3]),
            .px = ParseFixed8_24(values[4]),
            .py = ParseFixed8_24(values[5])};
}
