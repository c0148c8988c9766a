#include "import/stream/sheet/cell_values.h"

#include <cmath>

#include "import/cells/declared_value.h"
#include "import/context/value_token.h"
#include "win32/number_text.h"

namespace stream {
namespace {

const AttrValue* ExactNumber(const AttrValue* number, WStringView text) {
    return number && cells::ExactNumberCounts(!number->value.empty(), text) ? number : nullptr;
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

// Every cell of a streamed table is a td or a th, and this is asked only on an Excel page.
cells::UndeclaredValue ValueOfUndeclared(const CellFormat& format, WStringView shown, ValueRule rule,
                                         const cells::ShownTextReading& reading = {}) {
    const bool takesKind = cells::TakesKindFromNumberFormat(/*isTableCellOfExcelPage=*/true, /*declaresValue=*/false,
                                                            /*isTextTable=*/rule == ValueRule::Text);
    return takesKind ? cells::RecogniseValueByFormat(format.category, shown, reading) : cells::UndeclaredValue{};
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
    if (!value.look)
        value.look = value.format;
    if (value.isEmpty && place.emptyDropsFormat)
        value.format = value.look = box = nullptr;
    if (place.boxLast <= position.column || !box || box->model == kSsNoXf) {
        box = nullptr;
    } else if (value.format) {
        const cells::DroppedEdges dropped = cells::EdgesDroppedInBox(position.column, position.column, place.boxLast);
        value.format = &formats_.WithoutVerticalEdges(*value.format, dropped.left, dropped.right);
        value.look = &formats_.WithoutVerticalEdges(*value.look, dropped.left, dropped.right);
    }

    if (!value.format && !value.formula && !value.token) {
        // A cell that declares its value stays a cell of the sheet even when it shows nothing, in the format of its
        // column's class when that has one.
        WriteBlank(position, value.isDeclared ? place.columnFormat : nullptr, place.leavesRowFormat || value.isDeclared,
                   place.isTd);
        return WrittenCell{.box = box};
    }
    const Cell cell{position, value.token.Get(), value.formula.Get(), value.format, place.leavesRowFormat, place.isTd};
    const bool hasFormat = value.format && value.format->model > 0;
    const bool holdsContent = value.token || value.formula || hasFormat;
    const RichRunsBuilder& runs = value.formula ? noRuns_ : content.Runs(value.token.Get(), value.format);
    if (IsWaiting())
        pending_.push_back({cell, std::move(value.token), std::move(value.formula), runs});
    else
        Put(cell, mayWrap_, runs);
    return WrittenCell{value.format, value.look, holdsContent, box};
}

void CellValues::WriteBlank(ov::CellPosition position, CellFormat* format, bool leavesRowFormat, bool isTd) {
    if (!format && !leavesRowFormat)
        return;
    const Cell cell{position, nullptr, nullptr, format, leavesRowFormat, isTd};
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
    // Only a row of a page without the Excel namespace can be wide.
    if (format && isWide && cells::WrapsByDefault(cell.isTd, /*excelPage=*/false))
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
    value.format = value.look = &content.Format();
    value.isEmpty = text.empty();
    if (text.empty())
        return;

    const char16_t* implied = nullptr;
    ThrowIfFailed(
        importer_.RecogniseText(kCellSheet, position.row, position.column, text.c_str(), value.token.Put(), &implied));
    const bool isNumber = IsIntToken(value.token.Get()) || IsDblToken(value.token.Get());
    const bool staysText = isNumber && cells::NumberStaysText(text, value.format->isText);
    // The text is as the page wrote it, so a quoted one begins with its apostrophe and not with "=".
    if (staysText) {
        value.token = ExecTokenPtr::OfString(text.c_str());
    } else if (cells::IsTypedFormula(text, /*quoted=*/false, value.format->isText)) {
        // A typed formula is its own value.
        if ((value.formula = formulas_.Compile(text.c_str(), position)))
            value.token = formulas_.ResultOfOwnValue();
    } else if (IsStrToken(value.token.Get())) {
        if (cells::IsNoValue(TextOf(value.token)))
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
        cells::ShownTextReading reading;
        if (rule == ValueRule::ByShownText)
            reading = {&shownText_, ViewOf(format.record.ownNumFmt.text), separators_};
        const cells::UndeclaredValue undeclared = ValueOfUndeclared(format, shown, rule, reading);
        value.token = ValueToken(undeclared.kind, undeclared.text ? WStringView(*undeclared.text) : WStringView(shown),
                                 /*quoted=*/false);
        value.format = &format;
        value.isEmpty = shown.empty();
        value.isDeclared = undeclared.kind != SsValueKind::Untyped;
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
    if (cells::WithoutQuotePrefix(text, declared.quoted).size() != text.size())
        text.erase(0, 1);

    CellFormat& format = content.Format();
    if (!declared.IsGiven())
        declared.kind = ValueOfUndeclared(format, text, rule).kind;

    value.token = ValueToken(declared.kind, text, declared.quoted);
    value.format = &format;
    value.isEmpty = text.empty();
    value.isDeclared = declared.IsGiven();
    if (!declared.formula.IsEmpty())
        value.formula = formulas_.Compile(declared.formula.CStr(), position);
    if (value.formula && cells::FormulaIsItsOwnValue(declared.formula.View(), text))
        value.token = formulas_.ResultOfOwnValue();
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
    value.formula = formulas_.Compile(scratch_.c_str(), position);
    // The number was found to be ASCII.
    const bool isItsValue =
        written.empty() ? cells::FormulaIsItsOwnValue(scratch_, shown) : cells::FormulaIsItsOwnValue(scratch_, written);
    if (value.formula && isItsValue)
        value.token = formulas_.ResultOfOwnValue();
    return true;
}

WsString CellValues::ValueOf(const AttrValue& attribute) {
    scratch_.clear();
    AppendWide(scratch_, attribute.value);
    return scratch_;
}

}  // namespace stream
