#include "import/stream/sheet/cell_values.h"

#include <array>

#include "import/context/value_token.h"
#include "import/model/cell_value.h"

namespace stream {
namespace {

constexpr size_t kValueAttributeCount = 6;

bool IsValueAttribute(Attr id) {
    return id == Attr::XNum || id == Attr::XFmla || id == Attr::XArrayRange || id == Attr::XBool || id == Attr::XErr ||
           id == Attr::XStr;
}

// x:num counts in any page, except beside the "###" of a column that was too narrow.
const AttrValue* ExactNumber(const Node& cell, WStringView text) {
    const AttrValue* number = cell.AttributeNamed("x:num");
    return number && !number->value.empty() && !Contains(text, u"#") ? number : nullptr;
}

// The result of a formula that is one constant; that of any other is the host's to work out.
ExecTokenPtr ConstantOf(IKTokenVector& formula) {
    const ExecToken* only = nullptr;
    if (formula.Count() == 1)
        ThrowIfFailed(formula.GetAt(0, &only));
    const bool isConstant = only && !IsRefToken(only) && only->Type() != ov::TokenType::Expression;
    return isConstant ? ExecTokenPtr::CopyOf(only) : ExecTokenPtr();
}

WStringView TextOf(const ExecTokenPtr& token) {
    return IsStrToken(token.Get()) ? msrGetStringResourceValue(token->string) : u"";
}

}  // namespace

std::optional<int> CellValues::Write(ov::CellPosition position, const Node& cell, CellContent& content,
                                     ValueRule rule) {
    const std::optional<Value> value =
        rule == ValueRule::Recognise ? Recognised(position, cell, content) : Declared(position, cell, content, rule);
    if (!value)
        return std::nullopt;

    const auto [row, column] = position;
    const int format = formats_.HostIndexOf(*value->format);
    if (value->formula) {
        ThrowIfFailed(
            importer_.SetCellFormula(kCellSheet, row, column, value->formula.Get(), value->token.Get(), format));
    } else {
        const RichRuns runs = content.Runs(TextOf(value->token).size());
        ThrowIfFailed(importer_.SetCellEx(kCellSheet, row, column, value->token.Get(), format, &runs));
    }
    return format;
}

CellValues::Value CellValues::Recognised(ov::CellPosition position, const Node& cell, const CellContent& content) {
    const AttrValue* number = ExactNumber(cell, content.Text());
    if (number)
        scratch_ = Utf8ToWide(number->value);
    const WString& text = number ? scratch_ : content.Text();
    Value value{.format = &content.Format()};
    if (text.empty())
        return value;

    const char16_t* implied = nullptr;
    ThrowIfFailed(
        importer_.RecogniseText(kCellSheet, position.row, position.column, text.c_str(), value.token.Put(), &implied));
    const bool isNumber = IsIntToken(value.token.Get()) || IsDblToken(value.token.Get());
    if (isNumber && (value.format->isText || text.front() == u' ' || text.back() == u' ')) {
        value.token = ExecTokenPtr::OfString(text.c_str());
    } else if (implied) {
        value.format = &formats_.WithImpliedNumberFormat(*value.format, implied);
    } else if (text.front() == u'=' && !value.format->isText) {
        if ((value.formula = Compile(position, text.c_str())))
            value.token = ConstantOf(*value.formula);
    } else if (IsStrToken(value.token.Get()) &&
               (TextOf(value.token).empty() || TextOf(value.token) == kIdeographicSpace)) {
        value.token.Reset();
    }
    return value;
}

std::optional<CellValues::Value> CellValues::Declared(ov::CellPosition position, const Node& cell,
                                                      const CellContent& content, ValueRule rule) {
    // The parser lists the attributes backwards, and no name twice.
    std::array<const AttrValue*, kValueAttributeCount> attributes;
    size_t count = 0;
    for (const AttrValue* attribute = cell.attributes; attribute; attribute = attribute->next) {
        if (IsValueAttribute(attribute->id) && count < attributes.size())
            attributes[count++] = attribute;
    }
    DeclaredValue declared;
    while (count-- > 0)
        declared.Read(attributes[count]->id, ValueOf(*attributes[count]));
    if (!declared.arrayRange.IsEmpty())
        return std::nullopt;

    WsString text = declared.text.IsEmpty() ? WsString(content.Text()) : declared.text;
    if (const AttrValue* number = declared.kind == SsValueKind::Number ? nullptr : ExactNumber(cell, text))
        text = ValueOf(*number);
    if (declared.quoted && text.View().starts_with(u'\''))
        text = text.View().substr(1);

    CellFormat& format = content.Format();
    if (!declared.IsGiven() && rule == ValueRule::ByNumberFormat && format.category)
        declared.kind = KindByNumberFormat(*format.category, text);

    Value value{ValueToken(declared.kind, text, declared.quoted), nullptr, &format};
    if (!declared.formula.IsEmpty())
        value.formula = Compile(position, declared.formula.CStr());
    if (value.formula && text == declared.formula)
        value.token = ConstantOf(*value.formula);
    return value;
}

KComPtr<IKTokenVector> CellValues::Compile(ov::CellPosition position, const char16_t* formula) {
    KComPtr<IKTokenVector> tokens;
    importer_.CompileFormula(kCellSheet, position.row, position.column, formula, tokens.Put());
    return tokens;
}

WsString CellValues::ValueOf(const AttrValue& attribute) {
    scratch_.clear();
    AppendWide(scratch_, attribute.value);
    return scratch_;
}

}  // namespace stream
