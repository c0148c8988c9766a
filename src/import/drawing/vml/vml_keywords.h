// The keywords of VML attributes. Case does not matter, and a word that is not known gives the usual value.
#pragma once

#include "frame/base/text/text.h"
#include "ov/shape_codes.h"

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

/// "t" or "true", and "f" or "false". Any other text is neither.
bool IsTrueText(WStringView text);
bool IsFalseText(WStringView text);
