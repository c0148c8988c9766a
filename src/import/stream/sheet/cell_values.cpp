#include "import/stream/sheet/cell_values.h"

#include "import/context/value_token.h"
#include "import/model/cell_value.h"

namespace stream {
namespace {

bool IsValueAttribute(Attr id) {
    return id == Attr::XNum || id == Attr::XFmla || id == Attr::XArrayRange || id == Attr::XBool || id == Attr::XErr ||
           id == Attr::XStr;
}

// x:num counts in any page, except beside the "###" of a column that was too narrow.
const AttrValue* ExactNumber(const AttrValue* number, WStringView text) {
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

bool ValueAttributes::Note(const AttrValue& attribute) {
    if (!IsValueAttribute(attribute.id))
        return false;
    if (attribute.id == Attr::XNum && !number_)
        number_ = &attribute;
    hasText_ |= attribute.id == Attr::XStr;
    if (first_ > 0)
        declared_[--first_] = &attribute;
    return true;
}

std::optional<WrittenCell> CellValues::Write(const CellPlace& place, const ValueAttributes& attributes,
                                             CellContent& content, ValueRule rule) {
    const ov::CellPosition position = place.position;
    std::optional<Value> value = rule == ValueRule::Recognise ? Recognised(position, attributes, content)
                                                              : Declared(position, attributes, content, rule);
    if (!value)
        return std::nullopt;
    CellFormat* box = &content.Format();
    if (value->isEmpty && place.emptyDropsFormat)
        value->format = box = nullptr;
    if (!place.opensBox || !box || box->model == kSsNoXf)
        box = nullptr;
    else if (value->format)
        value->format = &formats_.WithoutVerticalEdges(*value->format, /*left=*/false, /*right=*/true);

    if (!value->format && !value->formula && !value->token) {
        WriteBlank(position, nullptr, place.leavesRowFormat, place.wrapsInWideRow);
        return WrittenCell{.box = box};
    }
    Pending pending{position,      std::move(value->token), std::move(value->formula),
                    value->format, place.leavesRowFormat,   place.wrapsInWideRow};
    const RichRunsBuilder* runs =
        pending.formula ? nullptr : &content.Runs(TextOf(pending.token).size(), value->format);
    const bool hasFormat = value->format && value->format->model > 0;
    const bool holdsContent = pending.token || pending.formula || hasFormat;
    Emit(std::move(pending), runs);
    return WrittenCell{value->format, holdsContent, box};
}

void CellValues::WriteBlank(ov::CellPosition position, CellFormat* format, bool leavesRowFormat, bool wrapsInWideRow) {
    if (format || leavesRowFormat)
        Emit({position, {}, {}, format, leavesRowFormat, wrapsInWideRow}, nullptr);
}

void CellValues::BeginRow(bool mayWrap, bool hasAttributes) {
    EndRow();
    mayWrap_ = mayWrap;
    cellCount_ = hasAttributes ? 1 : 0;
}

void CellValues::NoteCell() {
    constexpr int kCellsOfAWideRow = 3;
    if (++cellCount_ != kCellsOfAWideRow)
        return;
    for (const Pending& pending : pending_)
        Put(pending, /*isWide=*/true, pending.runs);
    pending_.clear();
}

void CellValues::EndRow() {
    for (const Pending& pending : pending_)
        Put(pending, /*isWide=*/false, pending.runs);
    pending_.clear();
    mayWrap_ = false;
}

// The runs are the content's until its next cell, so only a cell that waits keeps a copy.
void CellValues::Emit(Pending&& pending, const RichRunsBuilder* runs) {
    constexpr int kCellsOfAWideRow = 3;
    if (mayWrap_ && cellCount_ < kCellsOfAWideRow) {
        if (runs)
            pending.runs = *runs;
        pending_.push_back(std::move(pending));
    } else {
        Put(pending, mayWrap_, runs ? *runs : pending.runs);
    }
}

void CellValues::Put(const Pending& pending, bool isWide, const RichRunsBuilder& runs) {
    constexpr int kNormalFormat = 0;
    CellFormat* format = pending.format;
    if (format && isWide && pending.wrapsInWideRow)
        format = &formats_.Wrapping(*format);
    const int host = format ? formats_.HostIndexOf(*format) : pending.leavesRowFormat ? kNormalFormat : ov::kNoFormat;
    const auto [row, column] = pending.position;
    if (pending.formula) {
        ThrowIfFailed(
            importer_.SetCellFormula(kCellSheet, row, column, pending.formula.Get(), pending.token.Get(), host));
    } else {
        const RichRuns record = runs.Record();
        ThrowIfFailed(importer_.SetCellEx(kCellSheet, row, column, pending.token.Get(), host, &record));
    }
}

CellValues::Value CellValues::Recognised(ov::CellPosition position, const ValueAttributes& attributes,
                                         const CellContent& content) {
    const AttrValue* number = ExactNumber(attributes.Number(), content.Text());
    if (number)
        scratch_ = Utf8ToWide(number->value);
    const WString& text = number ? scratch_ : content.Text();
    Value value{.format = &content.Format(), .isEmpty = text.empty()};
    if (text.empty())
        return value;

    const char16_t* implied = nullptr;
    ThrowIfFailed(
        importer_.RecogniseText(kCellSheet, position.row, position.column, text.c_str(), value.token.Put(), &implied));
    const bool isNumber = IsIntToken(value.token.Get()) || IsDblToken(value.token.Get());
    const bool staysText = isNumber && (value.format->isText || text.front() == u' ' || text.back() == u' ');
    if (staysText) {
        value.token = ExecTokenPtr::OfString(text.c_str());
    } else if (!implied && text.front() == u'=' && !value.format->isText) {
        if ((value.formula = Compile(position, text.c_str())))
            value.token = ConstantOf(*value.formula);
    } else if (!implied && IsStrToken(value.token.Get()) &&
               (TextOf(value.token).empty() || TextOf(value.token) == kIdeographicSpace)) {
        value.token.Reset();
    }
    // Text that stays text implies no number format.
    value.format =
        &formats_.WithImpliedNumberFormat(*value.format, staysText ? nullptr : implied, isNumber && !staysText);
    return value;
}

std::optional<CellValues::Value> CellValues::Declared(ov::CellPosition position, const ValueAttributes& attributes,
                                                      const CellContent& content, ValueRule rule) {
    DeclaredValue declared;
    WString& text = text_;
    const std::span<const AttrValue* const> given = attributes.Declared();
    if (given.size() == 1 && given.front()->id == Attr::XNum) {
        // Most cells of an Excel page declare a number and nothing else, whose text needs no record of its own.
        declared.kind = SsValueKind::Number;
        text.clear();
        AppendWide(text, given.front()->value);
        if (text.empty())
            text = content.Text();
    } else {
        for (const AttrValue* attribute : given)
            declared.Read(attribute->id, ValueOf(*attribute));
        if (!declared.arrayRange.IsEmpty())
            return std::nullopt;
        text.assign(declared.text.IsEmpty() ? WStringView(content.Text()) : declared.text.View());
    }
    const AttrValue* number = attributes.Number();
    if (const AttrValue* exact = declared.kind == SsValueKind::Number ? nullptr : ExactNumber(number, text)) {
        text.clear();
        AppendWide(text, exact->value);
    }
    if (declared.quoted && text.starts_with(u'\''))
        text.erase(0, 1);

    CellFormat& format = content.Format();
    if (!declared.IsGiven() && rule == ValueRule::ByNumberFormat && format.category)
        declared.kind = KindByNumberFormat(*format.category, text);

    Value value{ValueToken(declared.kind, text, declared.quoted), nullptr, &format, text.empty()};
    if (!declared.formula.IsEmpty())
        value.formula = Compile(position, declared.formula.CStr());
    if (value.formula && declared.formula == text)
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
