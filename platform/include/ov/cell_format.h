// The record in which cell formats and fonts pass between the application and its filters.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "ov/palette.h"

namespace ov {

enum class HAlign : uint8_t { General, Left, Center, Right, Fill, Justify, CenterAcross, Distributed };
enum class VAlign : uint8_t { Top, Center, Bottom, Justify, Distributed };
enum class ReadingOrder : uint8_t { Context, LeftToRight, RightToLeft };
enum class Underline : uint8_t { None, Single, Double, SingleAccounting, DoubleAccounting };
enum class Escapement : uint8_t { None, Superscript, Subscript };

// Rotations are 0 to 90 degrees upwards, 91 to 180 for 1 to 90 degrees downwards, or this.
inline constexpr uint8_t kStackedRotation = 255;

enum class BorderSide : uint8_t { Left, Right, Top, Bottom, DiagonalUp, DiagonalDown };
inline constexpr BorderSide kBorderSides[] = {BorderSide::Left,   BorderSide::Right,      BorderSide::Top,
                                              BorderSide::Bottom, BorderSide::DiagonalUp, BorderSide::DiagonalDown};

enum class LineStyle : uint8_t {
    None,
    Thin,
    Medium,
    Dashed,
    Dotted,
    Thick,
    Double,
    Hair,
    MediumDashed,
    DashDot,
    MediumDashDot,
    DashDotDot,
    MediumDashDotDot,
    SlantedDashDot,
};

enum class FillPattern : uint8_t {
    None,
    Solid,  // shows the pattern colour
    Gray50,
    Gray75,
    Gray25,
    HorizontalStripe,
    VerticalStripe,
    ReverseDiagonalStripe,
    DiagonalStripe,
    DiagonalCross,
    ThickDiagonalCross,
    ThinHorizontalStripe,
    ThinVerticalStripe,
    ThinReverseDiagonalStripe,
    ThinDiagonalStripe,
    ThinHorizontalCross,
    ThinDiagonalCross,
    Gray125,
    Gray0625,
};

// The bits of an XfMask: the low word, then the high word.
enum class XfField : uint64_t {
    Locked = 0x1,
    Hidden = 0x2,
    HAlign = 0x4,
    VAlign = 0x8,
    Wrap = 0x10,
    ShrinkToFit = 0x20,
    Indent = 0x40,
    ReadingOrder = 0x80,
    Rotation = 0x100,
    LeftColor = 0x200,
    RightColor = 0x400,
    TopColor = 0x800,
    BottomColor = 0x1000,
    DiagonalUpColor = 0x2000,
    DiagonalDownColor = 0x4000,
    LeftStyle = 0x8000,
    RightStyle = 0x10000,
    TopStyle = 0x20000,
    BottomStyle = 0x40000,
    DiagonalUpStyle = 0x80000,
    DiagonalDownStyle = 0x100000,
    Pattern = 0x200000,
    PatternColor = 0x400000,
    BackgroundColor = 0x800000,
    NumberFormat = 0x1000000,

    FontHeight = 0x400000ull << 32,
    FontFamily = 0x800000ull << 32,
    FontCharset = 0x1000000ull << 32,
    FontBold = 0x2000000ull << 32,
    FontItalic = 0x4000000ull << 32,
    FontStrikeThrough = 0x8000000ull << 32,
    FontUnderline = 0x10000000ull << 32,
    FontEscapement = 0x20000000ull << 32,
    FontColor = 0x40000000ull << 32,
    FontFace = 0x80000000ull << 32,
};

constexpr XfField BorderColorField(BorderSide side) {
    return XfField{static_cast<uint64_t>(XfField::LeftColor) << static_cast<int>(side)};
}

constexpr XfField BorderStyleField(BorderSide side) {
    return XfField{static_cast<uint64_t>(XfField::LeftStyle) << static_cast<int>(side)};
}

// Fills a fixed field with as much of `text` as leaves room for a NUL, and zeroes the rest.
template <size_t Size>
void SetFixedText(char16_t (&field)[Size], std::u16string_view text) {
    const size_t length = text.copy(field, Size - 1);
    std::fill(field + length, field + Size, u'\0');
}

}  // namespace ov

// Which fields of an XfRecord are given; the others come from the parent style.
struct XfMask {
    uint32_t low = 0;
    uint32_t high = 0;

    static constexpr XfMask Full() { return {0x1FFFFFF, 0xFFC00000}; }

    constexpr bool Has(ov::XfField field) const { return (Bits() & static_cast<uint64_t>(field)) != 0; }

    constexpr void Set(ov::XfField field, bool given = true) {
        const auto bit = static_cast<uint64_t>(field);
        const uint64_t bits = given ? Bits() | bit : Bits() & ~bit;
        low = static_cast<uint32_t>(bits);
        high = static_cast<uint32_t>(bits >> 32);
    }

    constexpr uint64_t Bits() const { return uint64_t{high} << 32 | low; }
    bool operator==(const XfMask&) const = default;
};

// The font of a cell or of a run of rich text.
struct XfFont {
    uint16_t height = 0;  // twips
    uint8_t family = 0;
    uint8_t charset = 0;
    bool bold : 1 = false;
    bool italic : 1 = false;
    bool strikeThrough : 1 = false;
    uint8_t unusedFlags : 5 = 0;
    ov::Underline underline : 4 = ov::Underline::None;
    ov::Escapement escapement : 4 = ov::Escapement::None;
    uint8_t reserved = 0;
    uint8_t color = 0;
    char16_t face[32] = {};

    void SetFace(std::u16string_view name) { ov::SetFixedText(face, name); }
    bool operator==(const XfFont&) const = default;
};
static_assert(sizeof(XfFont) == 72);

struct XfNumFmt {
    char16_t text[256] = {};
    uint32_t reserved[2] = {};

    void SetText(std::u16string_view format) { ov::SetFixedText(text, format); }
};
static_assert(sizeof(XfNumFmt) == 520);

// The head of an XfRecord: protection, alignment, borders and fill.
struct XfAttributes {
    bool locked : 1 = false;
    bool hidden : 1 = false;
    ov::HAlign hAlign : 3 = ov::HAlign::General;
    ov::VAlign vAlign : 3 = ov::VAlign::Top;
    bool wrap : 1 = false;
    bool shrinkToFit : 1 = false;
    uint8_t indent : 4 = 0;
    ov::ReadingOrder readingOrder : 2 = ov::ReadingOrder::Context;
    uint8_t rotation = 0;
    uint8_t borderColors[6] = {};
    uint8_t borderStyles[3] = {};  // a nibble for each side
    ov::FillPattern pattern = ov::FillPattern::None;
    uint8_t patternColor = 0;
    uint8_t backgroundColor = 0;
    uint8_t reserved = 0;

    uint8_t BorderColor(ov::BorderSide side) const { return borderColors[static_cast<int>(side)]; }
    void SetBorderColor(ov::BorderSide side, uint8_t color) { borderColors[static_cast<int>(side)] = color; }

    ov::LineStyle BorderStyle(ov::BorderSide side) const {
        const int index = static_cast<int>(side);
        return static_cast<ov::LineStyle>(borderStyles[index / 2] >> (index % 2 * 4) & 0xF);
    }

    void SetBorderStyle(ov::BorderSide side, ov::LineStyle style) {
        const int index = static_cast<int>(side);
        const int shift = index % 2 * 4;
        uint8_t& pair = borderStyles[index / 2];
        pair = static_cast<uint8_t>((pair & ~(0xF << shift)) | (static_cast<int>(style) & 0xF) << shift);
    }

    bool operator==(const XfAttributes&) const = default;
};
static_assert(sizeof(XfAttributes) == 16);

// A cell format or a named style. Readers follow `numFmt` and `font`, which may point outside the record.
struct XfRecord : XfAttributes {
    const XfNumFmt* numFmt = &ownNumFmt;
    const XfFont* font = &ownFont;
    XfMask mask;
    XfFont ownFont;
    XfNumFmt ownNumFmt;

    XfRecord() = default;
    XfRecord(const XfRecord& other)
        : XfAttributes(other), mask(other.mask), ownFont(*other.font), ownNumFmt(*other.numFmt) {}

    // Takes the other record's values and keeps this record's mask.
    XfRecord& operator=(const XfRecord& other) {
        XfAttributes::operator=(other);
        ownFont = *other.font;
        ownNumFmt = *other.numFmt;
        font = &ownFont;
        numFmt = &ownNumFmt;
        return *this;
    }
};

// The runs of a cell's rich text: run i starts at character `starts[i]` and has `fonts[i]`.
struct RichRuns {
    uint16_t count = 0;
    uint16_t reserved = 0;
    const uint16_t* starts = nullptr;
    const XfFont* fonts = nullptr;
};
