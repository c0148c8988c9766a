#include "import/drawing/vml/vml_keywords.h"

using namespace ov::shape;

EndCap ParseEndCap(WStringView text) {
    return FindKeyword(text, EndCap::Square, {{u"round", EndCap::Round}, {u"flat", EndCap::Flat}});
}

DashStyle ParseDashStyle(WStringView text) {
    return FindKeyword(text, DashStyle::Solid,
                       {{u"1 1", DashStyle::Dot},
                        {u"dashDot", DashStyle::DashDot},
                        {u"longDashDot", DashStyle::LongDashDot},
                        {u"longDashDotDot", DashStyle::LongDashDotDot},
                        {u"longDash", DashStyle::LongDash},
                        {u"dash", DashStyle::Dash}});
}

LineStyle ParseLineStyle(WStringView text) {
    return FindKeyword(text, LineStyle::Single,
                       {{u"thinThin", LineStyle::ThinThin},
                        {u"thinThick", LineStyle::ThinThick},
                        {u"thickThin", LineStyle::ThickThin},
                        {u"thickBetweenThin", LineStyle::ThickBetweenThin}});
}

ArrowHead ParseArrowHead(WStringView text) {
    return FindKeyword(text, ArrowHead::None,
                       {{u"block", ArrowHead::Block},
                        {u"classic", ArrowHead::Classic},
                        {u"diamond", ArrowHead::Diamond},
                        {u"oval", ArrowHead::Oval},
                        {u"open", ArrowHead::Open}});
}

ArrowSize ParseArrowLength(WStringView text) {
    return FindKeyword(text, ArrowSize::Small,
                       {{u"short", ArrowSize::Small}, {u"medium", ArrowSize::Medium}, {u"long", ArrowSize::Large}});
}

ArrowSize ParseArrowWidth(WStringView text) {
    return FindKeyword(text, ArrowSize::Small,
                       {{u"narrow", ArrowSize::Small}, {u"medium", ArrowSize::Medium}, {u"wide", ArrowSize::Large}});
}

ConnectorType ParseConnectorType(WStringView text) {
    return FindKeyword(text, ConnectorType::None,
                       {{u"straight", ConnectorType::Straight},
                        {u"bent", ConnectorType::Elbow},
                        {u"elbow", ConnectorType::Elbow},
                        {u"curved", ConnectorType::Curved}});
}

FillType ParseFillType(WStringView text) {
    return FindKeyword(text, FillType::Solid,
                       {{u"pattern", FillType::Pattern},
                        {u"gradient", FillType::Gradient},
                        {u"tile", FillType::Picture},
                        {u"gradientradial", FillType::RadialGradient},
                        {u"frame", FillType::Picture}});
}

ShadowType ParseShadowType(WStringView text) {
    return FindKeyword(text, ShadowType::Single,
                       {{u"single", ShadowType::Single},
                        {u"double", ShadowType::Double},
                        {u"perspective", ShadowType::Perspective},
                        {u"emboss", ShadowType::Emboss}});
}

bool IsWireFrame(WStringView text) {
    return EqualsNoCase(text, u"wireFrame");
}

bool IsTrueText(WStringView text) {
    return EqualsNoCase(text, u"t") || EqualsNoCase(text, u"true");
}

bool IsFalseText(WStringView text) {
    return EqualsNoCase(text, u"f") || EqualsNoCase(text, u"false");
}
