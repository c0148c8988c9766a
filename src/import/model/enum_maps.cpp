/*
 * Holds the fixed tables that translate CSS keywords into the numeric codes of cell formats, one
 * table per property. Each function hands out a view of its own constant array, and LookupEnumMap
 * walks that view from the front to the first matching key. A keyword without a row yields
 * kNotInEnumMap, not a default, so a result has to be compared with it before it is cast to an ov
 * enumerator. Keys and values are stored as plain integers, so the compiler does not notice a key
 * looked up in the wrong table.
 */
#include "import/model/enum_maps.h"

#include "css/vocabulary/keywords.h"
#include "ov/cell_format.h"

using namespace cssengine;

// Unset has a row of its own and gives the same code as General, so a lookup succeeds for a style
// without text-align.
EnumMap InitHAlignMap() {
    // The array must be static: an EnumMap is a span that owns nothing, and a local array would be
    // gone once the function returns. The same holds for the other tables.
    static constexpr EnumPair kPairs[] = {
        {TextAlign::Unset, ov::HAlign::General},
        {TextAlign::General, ov::HAlign::General},
        {TextAlign::Left, ov::HAlign::Left},
        {TextAlign::Center, ov::HAlign::Center},
        {TextAlign::Right, ov::HAlign::Right},
        {TextAlign::Fill, ov::HAlign::Fill},
        {TextAlign::Justify, ov::HAlign::Justify},
        {TextAlign::CenterAcross, ov::HAlign::CenterAcross},
        {TextAlign::Distributed, ov::HAlign::Distributed},
    };
    return kPairs;
}

// Baseline, Sub and Super have no row here, although they are VerticalAlign keywords too; they
// give kNotInEnumMap and are found in InitEscapementMap instead. Unset and Auto centre the text
// just as Middle does.
EnumMap InitVAlignMap() {
    static constexpr EnumPair kPairs[] = {
        {VerticalAlign::Unset, ov::VAlign::Center},      {VerticalAlign::Auto, ov::VAlign::Center},
        {VerticalAlign::TextTop, ov::VAlign::Top},       {VerticalAlign::Top, ov::VAlign::Top},
        {VerticalAlign::TextBottom, ov::VAlign::Bottom}, {VerticalAlign::Bottom, ov::VAlign::Bottom},
        {VerticalAlign::Justify, ov::VAlign::Justify},   {VerticalAlign::Distributed, ov::VAlign::Distributed},
        {VerticalAlign::Middle, ov::VAlign::Center},
    };
    return kPairs;
}

// The other half of VerticalAlign. Unset, Top and the rest of the positions give kNotInEnumMap,
// while Baseline is found and gives None, so "no row" and "no escapement" are different answers.
EnumMap InitEscapementMap() {
    static constexpr EnumPair kPairs[] = {
        {VerticalAlign::Baseline, ov::Escapement::None},
        {VerticalAlign::Sub, ov::Escapement::Subscript},
        {VerticalAlign::Super, ov::Escapement::Superscript},
    };
    return kPairs;
}

// Unset and None both give no underline, so the result does not tell whether the style named one.
EnumMap InitUnderlineMap() {
    static constexpr EnumPair kPairs[] = {
        {UnderlineStyle::Unset, ov::Underline::None},
        {UnderlineStyle::None, ov::Underline::None},
        {UnderlineStyle::Single, ov::Underline::Single},
        {UnderlineStyle::Double, ov::Underline::Double},
        {UnderlineStyle::SingleAccounting, ov::Underline::SingleAccounting},
        {UnderlineStyle::DoubleAccounting, ov::Underline::DoubleAccounting},
    };
    return kPairs;
}

// Unset and None differ on purpose: without a pattern there is no fill, whereas an explicit none
// is a solid fill that shows the background colour. Merging the two rows would lose one of these
// cases.
EnumMap InitPatternMap() {
    static constexpr EnumPair kPairs[] = {
        {PatternStyle::Unset, ov::FillPattern::None},
        {PatternStyle::None, ov::FillPattern::Solid},  // nothing but the background
        {PatternStyle::DiagCross, ov::FillPattern::DiagonalCross},
        {PatternStyle::DiagStripe, ov::FillPattern::DiagonalStripe},
        {PatternStyle::Gray0625, ov::FillPattern::Gray0625},
        {PatternStyle::Gray125, ov::FillPattern::Gray125},
        {PatternStyle::Gray25, ov::FillPattern::Gray25},
        {PatternStyle::Gray50, ov::FillPattern::Gray50},
        {PatternStyle::Gray75, ov::FillPattern::Gray75},
        {PatternStyle::HorzStripe, ov::FillPattern::HorizontalStripe},
        {PatternStyle::ReverseDiagStripe, ov::FillPattern::ReverseDiagonalStripe},
        {PatternStyle::ThickDiagCross, ov::FillPattern::ThickDiagonalCross},
        {PatternStyle::ThinDiagCross, ov::FillPattern::ThinDiagonalCross},
        {PatternStyle::ThinDiagStripe, ov::FillPattern::ThinDiagonalStripe},
        {PatternStyle::ThinHorzCross, ov::FillPattern::ThinHorizontalCross},
        {PatternStyle::ThinHorzStripe, ov::FillPattern::ThinHorizontalStripe},
        {PatternStyle::ThinReverseDiagStripe, ov::FillPattern::ThinReverseDiagonalStripe},
        {PatternStyle::ThinVertStripe, ov::FillPattern::ThinVerticalStripe},
        {PatternStyle::VertStripe, ov::FillPattern::VerticalStripe},
    };
    return kPairs;
}

// Inherit gives Context, as Unset does; the table does not look at a parent's direction.
EnumMap InitDirectionMap() {
    static constexpr EnumPair kPairs[] = {
        {Direction::Unset, ov::ReadingOrder::Context},
        {Direction::Ltr, ov::ReadingOrder::LeftToRight},
        {Direction::Rtl, ov::ReadingOrder::RightToLeft},
        {Direction::Inherit, ov::ReadingOrder::Context},
    };
    return kPairs;
}

// Looks at the style alone. Keywords that carry a weight, such as SolidMedium, give a line of that
// weight, and the relief styles from Groove to Outset all become Thin. For Solid the None found
// here is not the final answer, unlike the None of Unset and None.
EnumMap InitBorderStyleMap() {
    static constexpr EnumPair kPairs[] = {
        {BorderStyle::Unset, ov::LineStyle::None},
        {BorderStyle::None, ov::LineStyle::None},
        {BorderStyle::Solid, ov::LineStyle::None},  // a solid line needs its width: see BorderLineStyle
        {BorderStyle::SolidThin, ov::LineStyle::Thin},
        {BorderStyle::SolidMedium, ov::LineStyle::Medium},
        {BorderStyle::SolidThick, ov::LineStyle::Thick},
        {BorderStyle::Dotted, ov::LineStyle::Dotted},
        {BorderStyle::Dashed, ov::LineStyle::Dashed},
        {BorderStyle::DashedMedium, ov::LineStyle::MediumDashed},
        {BorderStyle::Double, ov::LineStyle::Double},
        {BorderStyle::Groove, ov::LineStyle::Thin},
        {BorderStyle::Ridge, ov::LineStyle::Thin},
        {BorderStyle::Inset, ov::LineStyle::Thin},
        {BorderStyle::WindowInset, ov::LineStyle::Thin},
        {BorderStyle::Outset, ov::LineStyle::Thin},
        {BorderStyle::DotDash, ov::LineStyle::DashDot},
        {BorderStyle::DotDashMedium, ov::LineStyle::MediumDashDot},
        {BorderStyle::DotDashSlanted, ov::LineStyle::SlantedDashDot},
        {BorderStyle::DotDotDash, ov::LineStyle::DashDotDot},
        {BorderStyle::DotDotDashMedium, ov::LineStyle::MediumDashDotDot},
        {BorderStyle::Hairline, ov::LineStyle::Hair},
    };
    return kPairs;
}
