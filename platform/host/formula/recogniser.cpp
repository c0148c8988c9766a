#include "host/formula/recogniser.h"

#include <iterator>
#include <optional>

#include "host/formula/date_text.h"
#include "host/formula/number_text.h"
#include "host/text.h"
#include "ov/formula.h"
#include "win32/variant.h"

namespace host {
namespace {

// In the order of ImpliedFormat.
constexpr const char16_t* kFormatTexts[] = {
    nullptr,
    u"#,##0",
    u"#,##0.00",
    u"0%",
    u"0.00%",
    u"$#,##0",
    u"$#,##0.00",
    u"0.00E+00",
    u"yyyy-mm-dd",
    u"yyyy-mm-dd h:mm",
    u"yyyy-mm-dd h:mm:ss",
    u"m/d/yyyy",
    u"m/d/yyyy h:mm",
    u"m/d/yyyy h:mm:ss",
    u"h:mm",
    u"h:mm:ss",
    u"h:mm AM/PM",
    u"h:mm:ss AM/PM",
};
static_assert(std::size(kFormatTexts) == static_cast<size_t>(ImpliedFormat::SecondsAmPm) + 1);

Constant RecogniseError(std::u16string_view text) {
    for (int code = 1; const char16_t* literal = GetErrorLiteral(code); ++code) {
        if (EqualsIgnoringCase(text, literal))
            return {ConstantType::Error, static_cast<double>(code)};
    }
    return {};
}

}  // namespace

Constant Recognise(std::u16string_view text) {
    if (text.empty())
        return {};
    if (text.front() == u'#')
        return RecogniseError(text);
    if (IsLetter(text.front())) {
        const bool isTrue = EqualsIgnoringCase(text, u"TRUE");
        return isTrue || EqualsIgnoringCase(text, u"FALSE") ? Constant{ConstantType::Boolean, isTrue ? 1.0 : 0.0}
                                                            : Constant{};
    }
    if (const std::optional<Constant> number = RecogniseNumber(text))
        return *number;
    return RecogniseDateOrTime(text).value_or(Constant{});
}

const char16_t* ImpliedFormatText(ImpliedFormat format) {
    const auto index = static_cast<size_t>(format);
    return index < std::size(kFormatTexts) ? kFormatTexts[index] : nullptr;
}

TokenPtr TypedInValue(const Constant& constant, const char16_t* text) {
    switch (constant.type) {
    case ConstantType::Number:
        return MakeToken(CreateDblToken, constant.value);
    case ConstantType::Boolean:
        return MakeToken(CreateBoolToken, constant.value != 0);
    case ConstantType::Error:
        return MakeToken(CreateErrorToken, static_cast<int32_t>(constant.value));
    case ConstantType::Text:
        break;
    }
    const bool quoted = ov::IsQuotePrefix(text[0]);
    TokenPtr token = MakeToken(CreateStrToken, quoted ? text + 1 : text);
    if (quoted)
        token->SetQuoted();
    return token;
}

}  // namespace host

HRESULT _cpl_ConstRecognize(const char16_t* text, ICompileSink* sink) {
    if (!text || !sink)
        return E_INVALIDARG;
    const host::Constant constant = host::Recognise(text);
    const auto formatId = static_cast<uint32_t>(constant.format);
    switch (constant.type) {
    case host::ConstantType::Number:
        return sink->OnNumber(formatId, constant.value);
    case host::ConstantType::Boolean:
        return sink->OnBool(formatId, constant.value != 0);
    case host::ConstantType::Error:
        return sink->OnError(formatId, static_cast<int32_t>(constant.value));
    case host::ConstantType::Text:
        break;
    }
    return sink->OnString(formatId, text);
}

HRESULT _cpl_NFAResolveFormat(uint32_t formatId, const char16_t* defaultFormat, BSTR* format) {
    const char16_t* implied = host::ImpliedFormatText(host::ImpliedFormat{formatId});
    if (!format || (!implied && !defaultFormat))
        return E_INVALIDARG;
    *format = SysAllocString(implied ? implied : defaultFormat);
    return S_OK;
}
