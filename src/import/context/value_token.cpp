#include "import/context/value_token.h"

#include <cmath>

#include "nvo/number_format.h"

namespace {

ExecTokenPtr NumberToken(const WsString& text) {
    double value = 0;
    const HRESULT read = Contains(text, u",") ? VDS_TextToDbl(ReplaceAll(text, u",", u"").c_str(), &value)
                                              : VDS_TextToDbl(text.CStr(), &value);
    return SUCCEEDED(read) && std::isfinite(value) ? ExecTokenPtr::OfNumber(value) : ExecTokenPtr();
}

ExecTokenPtr ErrorToken(WStringView text) {
    const std::optional<int32_t> code = ParseInt(text);
    return code && GetErrorLiteral(*code) ? ExecTokenPtr::OfError(*code) : ExecTokenPtr();
}

// Null for a text, and for a value that cannot be read.
ExecTokenPtr TypedToken(SsValueKind kind, const WsString& text) {
    switch (kind) {
    case SsValueKind::Number:
        return NumberToken(text);
    case SsValueKind::Boolean:
        return ExecTokenPtr::OfBool(text.View().find_first_of(u"1Tt") == 0);
    case SsValueKind::Error:
        return ErrorToken(text);
    default:
        return {};
    }
}

}  // namespace

ExecTokenPtr ValueToken(SsValueKind kind, const WsString& text, bool quoted) {
    if (text.IsEmpty() || text == kIdeographicSpace)
        return {};
    if (ExecTokenPtr typed = TypedToken(kind, text))
        return typed;
    return ExecTokenPtr::OfString(text.CStr(), quoted);
}
