#include "import/stream/sheet/cell_values.h"

#include <cmath>

#include "import/context/value_token.h"
#include "import/model/cell_value.h"
#include "win32/number_text.h"

namespace stream {
namespace {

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

// The number that an x:num attribute declares, read from the page's own bytes or the cell's text. Null unless the
// text is ASCII without a comma or a null, which reads the same in either width and up to its end, and a number; the
// whole reading then decides.
template <class Char>
ExecTokenPtr DeclaredNumber(std::basic_string_view<Char> written) {
    // Digits and a point, as most are, pass the test below.
    if (const std::optional<double> plain = ReadPlainNumber(written))
        return ExecTokenPtr::OfNumber(*plain);
    const auto isPlain = [](Char c) { return (c & ~Char{0x7F}) == 0 && c != ',' && c != 0; };
    if (written.empty() || !std::ranges::all_of(written, isPlain))
        return {};
    const NumberPrefix<double> number = ReadEnglishNumber(written);
    const bool isRead = number.length != 0 && !number.overflowed && std::isfinite(number.value);
    return isRead ? ExecTokenPtr::OfNumber(number.value) : ExecTokenPtr();
}

WStringView TextOf(const ExecTokenPtr& token) {
    return IsStrToken(token.Get()) ? msrGetStringResourceValue(token->string) : u"";
}

}  // namespace

std::optional<WrittenCell> CellValues::Write(const CellPlace& place, const ValueAttributes& attributes,
                                             CellContent& content, ValueRule rule) {
    const ov::CellPosition position = place.position;
    sawDeclaredValue_ = sawDeclaredValue_ || !attributes.Declared().empty();
    Value value;
    if (rule == ValueRule::Recognise)
        Recognise(position, attributes, content, value);
    else if (!Declare(position, attributes, content, rule, value))
        return std::nullopt;
    CellFormat* box = &content.Format();
    if (value.isEmpty && place.emptyDropsFormat)
        value.format = box = nullptr;
    if (!place.opensBox || !box || box->model == kSsNoXf)
        box = nullptr;
    else if (value.format)
        value.format = &formats_.WithoutVerticalEdges(*value.format, /*left=*/false, /*right=*/true);

    if (!value.format && !value.formula && !value.token) {
        // A cell that declares its value stays a cell of the sheet even when it shows nothing, in the format of its
        // column's class when that has one.
        WriteBlank(position, value.isDeclared ? place.columnFormat : nullptr, place.leavesRowFormat || value.isDeclared,
                   place.wrapsInWideRow);
        return WrittenCell{.box = box};
    }
    const Cell cell{position,     value.token.Get(),     value.formula.Get(),
                    value.format, place.leavesRowFormat, place.wrapsInWideRow};
    const bool hasFormat = value.format && value.format->model > 0;
    const bool holdsContent = value.token || value.formula || hasFormat;
    const RichRunsBuilder& runs = value.formula ? noRuns_ : content.Runs(value.token.Get(), value.format);
    if (IsWaiting())
        pending_.push_back({cell, std::move(value.token), std::move(value.formula), runs});
    else
        Put(cell, mayWrap_, runs);
    return WrittenCell{value.format, holdsContent, box};
}

void CellValues::WriteBlank(ov::CellPosition position, CellFormat* format, bool leavesRowFormat, bool wrapsInWideRow) {
    if (!format && !leavesRowFormat)
        return;
    const Cell cell{position, nullptr, nullptr, format, leavesRowFormat, wrapsInWideRow};
    if (IsWaiting())
        pending_.push_back({cell});
    else
        Put(cell, mayWrap_, noRuns_);
}

void CellValues::BeginRow(bool mayWrap, bool hasAttributes) {
    EndRow();
    mayWrap_ = mayWrap;
    cellCount_ = hasAttributes ? 1 : 0;
}

void CellValues::PutWaiting() {
    for (const Pending& pending : pending_)
        Put(pending.cell, /*isWide=*/true, pending.runs);
    pending_.clear();
}

void CellValues::EndRow() {
    for (const Pending& pending : pending_)
        Put(pending.cell, /*isWide=*/false, pending.runs);
    pending_.clear();
    mayWrap_ = false;
}

[[gnu::always_inline]] inline void CellValues::Put(const Cell& cell, bool isWide, const RichRunsBuilder& runs) {
    constexpr int kNormalFormat = 0;
    CellFormat* format = cell.format;
    if (format && isWide && cell.wrapsInWideRow)
        format = &formats_.Wrapping(*format);
    const int host = format ? formats_.HostIndexOf(*format) : cell.leavesRowFormat ? kNormalFormat : ov::kNoFormat;
    const auto [row, column] = cell.position;
    if (cell.formula) {
        ThrowIfFailed(importer_.SetCellFormula(kCellSheet, row, column, cell.formula, cell.token, host));
    } else {
        const RichRuns record = runs.Record();
        ThrowIfFailed(importer_.SetCellEx(kCellSheet, row, column, cell.token, host, &record));
    }
}

void CellValues::Recognise(ov::CellPosition position, const ValueAttributes& attributes, const CellContent& content,
                           Value& value) {
    const AttrValue* number = ExactNumber(attributes.Number(), content.Text());
    if (number)
        scratch_ = Utf8ToWide(number->value);
    const WString& text = number ? scratch_ : content.Text();
    value.format = &content.Format();
    value.isEmpty = text.empty();
    if (text.empty())
        return;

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
    } else if (!implied && IsStrToken(value.token.Get())) {
        if (const WStringView recognised = TextOf(value.token); recognised.empty() || recognised == kIdeographicSpace)
            value.token.Reset();
    }
    // Text that stays text implies no number format.
    value.format =
        &formats_.WithImpliedNumberFormat(*value.format, staysText ? nullptr : implied, isNumber && !staysText);
}

[[gnu::always_inline]] inline bool CellValues::Declare(ov::CellPosition position, const ValueAttributes& attributes,
                                                       const CellContent& content, ValueRule rule, Value& value) {
    const std::span<const AttrValue* const> given = attributes.Declared();
    if (DeclareNumber(position, given, content, value))
        return true;
    if (given.empty()) {
        // The cell is what it shows, as its number format reads it on a page without x:str.
        const WString& shown = content.Text();
        CellFormat& format = content.Format();
        sawCellTypedByFormat_ = sawCellTypedByFormat_ || rule != ValueRule::Text;
        const bool readsBack =
            rule == ValueRule::ByShownText && format.category && shown_text::ReadsShownText(*format.category);
        const std::optional<shown_text::ShownValue> shownValue =
            readsBack ? shownText_.Read(shown, ViewOf(format.record.ownNumFmt.text), separators_) : std::nullopt;
        const SsValueKind kind = rule != ValueRule::Text && !readsBack && format.category
                                     ? KindByNumberFormat(*format.category, shown)
                                     : SsValueKind::Untyped;
        value.token = shownValue ? ValueToken(shownValue->kind, shownValue->text, /*quoted=*/false)
                                 : ValueToken(kind, shown, /*quoted=*/false);
        value.format = &format;
        value.isEmpty = shown.empty();
        value.isDeclared = kind != SsValueKind::Untyped || shownValue;
        return true;
    }
    DeclaredValue declared;
    WString& text = text_;
    if (given.size() == 1 && given.front()->id == Attr::XNum) {
        // A number that the host reads in a way of its own, or none at all.
        declared.kind = SsValueKind::Number;
        text.clear();
        AppendWide(text, given.front()->value);
        if (text.empty())
            text = content.Text();
    } else {
        for (const AttrValue* attribute : given)
            declared.Read(attribute->id, ValueOf(*attribute));
        if (!declared.arrayRange.IsEmpty())
            return false;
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
    if (!declared.IsGiven() && rule != ValueRule::Text && format.category)
        declared.kind = KindByNumberFormat(*format.category, text);

    value.token = ValueToken(declared.kind, text, declared.quoted);
    value.format = &format;
    value.isEmpty = text.empty();
    value.isDeclared = declared.IsGiven();
    if (!declared.formula.IsEmpty())
        value.formula = Compile(position, declared.formula.CStr());
    if (value.formula && declared.formula == text)
        value.token = ConstantOf(*value.formula);
    return true;
}

// Most cells of an Excel page declare a number that reads as it is written, and some a formula beside it. They take
// what the declared values below would give them, without records of their texts.
[[gnu::always_inline]] inline bool CellValues::DeclareNumber(ov::CellPosition position,
                                                             std::span<const AttrValue* const> given,
                                                             const CellContent& content, Value& value) {
    const AttrValue* number = nullptr;
    const AttrValue* formula = nullptr;
    for (const AttrValue* attribute : given) {
        if (attribute->id == Attr::XNum)
            number = attribute;
        else if (attribute->id == Attr::XFmla)
            formula = attribute;
        else
            return false;
    }
    if (!number)
        return false;
    // The number's text is the cell's when the attribute has none.
    const std::string_view written = number->value;
    const WStringView shown = content.Text();
    if (!(value.token = written.empty() ? DeclaredNumber(shown) : DeclaredNumber(written)))
        return false;
    value.format = &content.Format();
    value.isDeclared = true;
    if (!formula || formula->value.empty())
        return true;
    scratch_.clear();
    AppendWide(scratch_, formula->value);
    value.formula = Compile(position, scratch_.c_str());
    // A formula that is written as its own value stands for that constant. The number was found to be ASCII.
    const bool isItsValue =
        written.empty()
            ? WStringView(scratch_) == shown
            : std::ranges::equal(scratch_, written, [](char16_t wide, char c) { return wide == char16_t(c); });
    if (value.formula && isItsValue)
        value.token = ConstantOf(*value.formula);
    return true;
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
