// The keywords of VML attributes. Case does not matter, and a word that is not known gives the usual value.
#pragma once

#include <initializer_list>
#include <utility>

#include "base/text/text.h"
#include "ov/shape_codes.h"

template <class Code>
Code FindKeyword(WStringView text, Code fallback, std::initializer_list<std::pair<WStringView, Code>> keywords) {
    for (const auto& [word, code] : keywords) {
        if (EqualsNoCase(text, word))
            return code;
    }
    return fallback;
}

ov::shape::EndCap ParseEndCap(WStringView text);
ov::shape::DashStyle ParseDashStyle(WStringView text);
ov::shape::LineStyle ParseLineStyle(WStringView text);
ov::shape::ArrowHead ParseArrowHead(WStringView text);
ov::shape::ArrowSize ParseArrowLength(WStringView text);
ov::shape::ArrowSize ParseArrowWidth(WStringView text);
ov::shape::ConnectorType ParseConnectorType(WStringView text);
ov::shape::FillType ParseFillType(WStringView text);
ov::shape::ShadowType ParseShadowType(WStringView text);
bool IsWireFrame(WStringView text);

// "t" or "true", and "f" or "false". Any other text is neither.
bool IsTrueText(WStringView text);
bool IsFalseText(WStringView text);
