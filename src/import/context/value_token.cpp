#include "import/context/value_token.h"

#include <cmath>

#include "nvo/number_format.h"
#include "win32/number_text.h"

namespace {

// Whether the comma parts thousands. In "5,5", "0,125" and "1.234,567" it does not, and dropping it would give quite
// another number.
bool EndsDigitGroups(WStringView text, size_t comma) {
    constexpr size_t kGroupDigits = 3;
    const size_t groupEnd = std::min(text.find_first_not_of(u"0123456789", comma + 1), text.size());
    return groupEnd == comma + 1 + kGroupDigits && text.find('.') > comma && text.find_first_of(u"123456789") < comma;
}

// The text of the functions below is followed by a null, which the runtime reads up to.
ExecTokenPtr NumberToken(WStringView text) {
    // Most numbers are plain, and are read here just as the runtime would read them, without measuring the text again.
    if (const std::optional<double> plain = ReadPlainNumber(text))
        return ExecTokenPtr::OfNumber(*plain);
    const size_t lastComma = text.rfind(',');
    const bool grouped = lastComma != WStringView::npos && EndsDigitGroups(text, lastComma);
    double value = 0;
    const HRESULT read =
        grouped ? VDS_TextToDbl(ReplaceAll(text, u",", u"").c_str(), &value) : VDS_TextToDbl(text.data(), &value);
    return SUCCEEDED(read) && std::isfinite(value) ? ExecTokenPtr::OfNumber(value) : ExecTokenPtr();
}

ExecTokenPtr ErrorToken(WStringView text) {
    const std::optional<int32_t> code = ParseInt(text);
    return code && GetErrorLiteral(*code) ? ExecTokenPtr::OfError(*code) : ExecTokenPtr();
}

// Null for a text, and for a value that cannot be read.
ExecTokenPtr TypedToken(SsValueKind kind, WStringView text) {
    switch (kind) {
    case SsValueKind::Number:
        return NumberToken(text);
    case SsValueKind::Boolean:
        return ExecTokenPtr::OfBool(text.find_first_of(u"1Tt") == 0);
    case SsValueKind::Error:
        return ErrorToken(text);
    default:
        return {};
    }
}

ExecTokenPtr TerminatedValueToken(SsValueKind kind, WStringView text, bool quoted) {
    if (cells::IsNoValue(text))
        return {};
    if (ExecTokenPtr typed = TypedToken(kind, text))
        return typed;
    return ExecTokenPtr::OfString(text.data(), quoted);
}

}  // namespace

ExecTokenPtr ValueToken(SsValueKind kind, const WsString& text, bool quoted) {
    return TerminatedValueToken(kind, text.View(), quoted);
}

ExecTokenPtr ValueToken(SsValueKind kind, const WString& text, bool quoted) {
    return TerminatedValueToken(kind, text, quoted);
}
