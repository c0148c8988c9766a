/*
 * Decides the kind of a cell without a declared value from its number format's category and its
 * shown text, by trying whether the text converts to a decimal. The overload with a reader asks
 * that first where the category allows it, and otherwise falls back on the plain rule.
 */
#include "import/cells/cell_rules.h"

#include "win32/number_text.h"
#include "win32/variant.h"

namespace cells {
namespace {

// Looks at the first character alone: "-abc" passes and is left for the conversion to refuse,
// while "(5)" is turned away.
bool StartsLikeNumber(WStringView text) {
    return !text.empty() && (IsAsciiDigit(text[0]) || text[0] == u'+' || text[0] == u'-' || text[0] == u'.');
}

HRESULT ConvertToDecimal(WStringView text) {
    // Converted in place and then dropped, since the callers need just the result code.
    Variant value(text);
    return VariantChangeType(&value, &value, 0, VT_DECIMAL);
}

}  // namespace

SsValueKind RecogniseValueByFormat(const std::optional<ov::NumberCategory>& category, WStringView shown) {
    if (!category)
        return SsValueKind::Untyped;
    if (*category == ov::NumberCategory::Text)
        return SsValueKind::FormattedText;
    // The first character is not tested here, because an amount may begin with a currency sign.
    if (*category == ov::NumberCategory::Currency)
        return SUCCEEDED(ConvertToDecimal(shown)) ? SsValueKind::Number : SsValueKind::Untyped;
    // The range test relies on the order of the enumerators from General to Fraction.
    if (*category < ov::NumberCategory::General || *category > ov::NumberCategory::Fraction || !StartsLikeNumber(shown))
        return SsValueKind::Untyped;
    // A number too large for a decimal still fits a cell.
    const HRESULT result = ConvertToDecimal(shown);
    return SUCCEEDED(result) || result == DISP_E_OVERFLOW ? SsValueKind::Number : SsValueKind::Untyped;
}

UndeclaredValue RecogniseValueByFormat(const std::optional<ov::NumberCategory>& category, WStringView shown,
                                       const ShownTextReading& reading) {
    if (!reading.reader || !category || !shown_text::ReadsShownText(*category))
        return {RecogniseValueByFormat(category, shown), std::nullopt};
    std::optional<shown_text::ShownValue> value = reading.reader->Read(shown, reading.numberFormat, reading.separators);
    // The reader found no value that shows as this text, so the cell stays untyped and the plain
    // rule is not tried.
    if (!value)
        return {};
    return {value->kind, std::move(value->text)};
}

}  // namespace cells
