#pragma once

#include <array>

#include "css/record/field_traits.h"

namespace cssengine {

// Where the line on one side is stored.
struct BorderFields {
    Field width;
    Field style;
    Field color;
};

template <class Id>
constexpr BorderFields FieldsOf(Id width, Id style, Id color) {
    return {FieldOf(width), FieldOf(style), FieldOf(color)};
}

// A record has two sets of borders: the standard ones, and the mso-border-*-alt ones.
enum class BorderSet { Standard, Alternative };

inline constexpr std::array kBoxSides = {BorderSide::Left, BorderSide::Top, BorderSide::Right, BorderSide::Bottom};

// The diagonals, the inside lines and the line between paragraphs exist once, and belong to both sets.
constexpr BorderFields FieldsOf(BorderSet set, BorderSide side) {
    using Id = CssPropertyId;
    const bool isStandard = set == BorderSet::Standard;
    switch (side) {
    case BorderSide::Left:
        return isStandard ? FieldsOf(Id::BorderLeftWidth, Id::BorderLeftStyle, Id::BorderLeftColor)
                          : FieldsOf(Id::MsoBorderLeftWidthAlt, Id::MsoBorderLeftStyleAlt, Id::MsoBorderLeftColorAlt);
    case BorderSide::Top:
        return isStandard ? FieldsOf(Id::BorderTopWidth, Id::BorderTopStyle, Id::BorderTopColor)
                          : FieldsOf(Id::MsoBorderTopWidthAlt, Id::MsoBorderTopStyleAlt, Id::MsoBorderTopColorAlt);
    case BorderSide::Right:
        return isStandard
                   ? FieldsOf(Id::BorderRightWidth, Id::BorderRightStyle, Id::BorderRightColor)
                   : FieldsOf(Id::MsoBorderRightWidthAlt, Id::MsoBorderRightStyleAlt, Id::MsoBorderRightColorAlt);
    case BorderSide::Bottom:
        return isStandard
                   ? FieldsOf(Id::BorderBottomWidth, Id::BorderBottomStyle, Id::BorderBottomColor)
                   : FieldsOf(Id::MsoBorderBottomWidthAlt, Id::MsoBorderBottomStyleAlt, Id::MsoBorderBottomColorAlt);
    case BorderSide::DiagonalUp:
        return FieldsOf(Id::MsoDiagonalUpWidth, Id::MsoDiagonalUpStyle, Id::MsoDiagonalUpColor);
    case BorderSide::DiagonalDown:
        return FieldsOf(Id::MsoDiagonalDownWidth, Id::MsoDiagonalDownStyle, Id::MsoDiagonalDownColor);
    case BorderSide::InsideHorizontal:
        return FieldsOf(Part::MsoBorderInsidehWidth, Part::MsoBorderInsidehStyle, Part::MsoBorderInsidehColor);
    case BorderSide::InsideVertical:
        return FieldsOf(Part::MsoBorderInsidevWidth, Part::MsoBorderInsidevStyle, Part::MsoBorderInsidevColor);
    case BorderSide::Between:
        return FieldsOf(Id::MsoBorderBetweenWidth, Id::MsoBorderBetweenStyle, Id::MsoBorderBetweenColor);
    case BorderSide::All:
        break;
    }
    return isStandard ? FieldsOf(Id::BorderWidth, Id::BorderStyle, Id::BorderColor)
                      : FieldsOf(Id::MsoBorderWidthAlt, Id::MsoBorderStyleAlt, Id::MsoBorderColorAlt);
}

// The four fields that a border-width, border-style or border-color shorthand of either set stands for.
constexpr std::array<Field, kBoxSides.size()> SideFieldsOf(Field shorthand) {
    std::array<Field, kBoxSides.size()> fields{};
    for (BorderSet set : {BorderSet::Standard, BorderSet::Alternative}) {
        for (Field BorderFields::*aspect : {&BorderFields::width, &BorderFields::style, &BorderFields::color}) {
            if (FieldsOf(set, BorderSide::All).*aspect != shorthand)
                continue;
            for (size_t index = 0; index < fields.size(); ++index)
                fields[index] = FieldsOf(set, kBoxSides[index]).*aspect;
        }
    }
    return fields;
}

}  // namespace cssengine
