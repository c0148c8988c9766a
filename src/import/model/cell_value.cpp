#include "import/model/cell_value.h"

#include "import/model/css_text.h"
#include "win32/number_text.h"
#include "win32/variant.h"

namespace {

bool StartsLikeNumber(WStringView text) {
    return !text.empty() && (IsAsciiDigit(text[0]) || text[0] == u'+' || text[0] == u'-' || text[0] == u'.');
}

HRESULT ConvertToDecimal(WStringView text) {
    Variant value(text);
    return VariantChangeType(&value, &value, 0, VT_DECIMAL);
}

}  // namespace

void DeclaredValue::Read(Attr id, const WsString& value) {
    switch (id) {
    case Attr::Class:
        className = value;
        break;
    case Attr::XNum:
        kind = SsValueKind::Number;
        text = value;
        break;
    case Attr::XBool:
        kind = SsValueKind::Boolean;
        text = value;
        break;
    case Attr::XErr:
        kind = SsValueKind::Error;
        if (const std::optional<int> code = ErrorLiteralToCode(value))
            text = IntegerToText(*code);
        break;
    case Attr::XStr:
        kind = SsValueKind::Text;
        text = value;
        quoted = value.View().starts_with(u'\'');
        break;
    case Attr::XFmla:
        isFormula = true;
        formula = value;
        break;
    case Attr::XArrayRange:
        arrayRange = value;
        break;
    case Attr::XAutoFilter:
    case Attr::XAutoFilterRange:
    case Attr::XAutoFilterValue:
        namesAutoFilter = true;
        break;
    default:
        break;
    }
}

SsValueKind KindByNumberFormat(ov::NumberCategory category, WStringView text) {
    if (category == ov::NumberCategory::Text)
        return SsValueKind::FormattedText;
    if (category == ov::NumberCategory::Currency)
        return SUCCEEDED(ConvertToDecimal(text)) ? SsValueKind::Number : SsValueKind::Untyped;
    if (category < ov::NumberCategory::General || category > ov::NumberCategory::Fraction || !StartsLikeNumber(text))
        return SsValueKind::Untyped;
    // A number too large for a decimal still fits a cell.
    const HRESULT result = ConvertToDecimal(text);
    return SUCCEEDED(result) || result == DISP_E_OVERFLOW ? SsValueKind::Number : SsValueKind::Untyped;
}
