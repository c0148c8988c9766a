/*
 * Settles what kind of cell value a text stands for, by trying the system's own conversion to a
 * decimal instead of parsing digits here.
 */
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

// A literal without a known code still makes an error value, whose text then stays as it was.
void DeclaredValue::ReadError(const WsString& value) {
    kind = SsValueKind::Error;
    if (const std::optional<int> code = ErrorLiteralToCode(value))
        text = IntegerToText(*code);
}

SsValueKind KindByNumberFormat(ov::NumberCategory category, WStringView text) {
    if (category == ov::NumberCategory::Text)
        return SsValueKind::FormattedText;
    // Comes before the test of the first character, which would refuse a leading currency sign. An
    // overflow counts as failure here.
    if (category == ov::NumberCategory::Currency)
        return SUCCEEDED(ConvertToDecimal(text)) ? SsValueKind::Number : SsValueKind::Untyped;
    if (category < ov::NumberCategory::General || category > ov::NumberCategory::Fraction || !StartsLikeNumber(text))
        return SsValueKind::Untyped;
    // A number too large for a decimal still fits a cell.
    const HRESULT result = ConvertToDecimal(text);
    return SUCCEEDED(result) || result == DISP_E_OVERFLOW ? SsValueKind::Number : SsValueKind::Untyped;
}
