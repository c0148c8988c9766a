#include "writer/html_clip_expoter/table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <span>

#include "base/check.h"
#include "nvo/number_format.h"
#include "writer/common/escaping.h"
#include "writer/common/link_record.h"
#include "writer/common/style_sheet.h"
#include "writer/html_clip_expoter/sinks/canvas_handler.h"
#include "writer/html_clip_expoter/sinks/dispatcher.h"

using namespace writer;

namespace per_imp::ov_html {
namespace {

constexpr int kSignificantDigits = 16;

// The digits of a number that reads back from a few decimals, as the shortest digits would give them; 0 when there
// is no such number or it could not be told. The decimals are tried from one up: at each count, while the numbers
// that read back as this one span no more than half a unit of the scaled number, at most one whole number lies among
// them, and the rounded product is that one. Its quotient by the scale is rounded as reading its text would be, so
// the two agree exactly when the text reads back.
size_t WriteShortFraction(double number, std::span<char, 32> text) {
    constexpr double kScales[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    // Products below this are exact to an eighth, which keeps the rounded product the nearest whole number.
    constexpr double kExactProducts = 0x1p50;
    constexpr int kFractionBits = 52;
    constexpr uint64_t kExponentMask = 0x7FF;
    const double magnitude = std::fabs(number);
    // The gap between this number and the next: its exponent less the bits of the fraction.
    const uint64_t exponent = (std::bit_cast<uint64_t>(magnitude) >> kFractionBits) & kExponentMask;
    if (exponent <= kFractionBits)
        return 0;
    const double gap = std::bit_cast<double>((exponent - kFractionBits) << kFractionBits);
    for (size_t place = 0; place < std::size(kScales); ++place) {
        const double scale = kScales[place];
        const double scaled = magnitude * scale;
        if (gap * scale > 0.5 || scaled >= kExactProducts)
            return 0;
        const double whole = std::nearbyint(scaled);
        if (whole / scale != magnitude)
            continue;
        std::array<char, 24> digits;
        char* const digitsEnd =
            std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<int64_t>(whole)).ptr;
        const auto count = static_cast<size_t>(digitsEnd - digits.data());
        const size_t decimals = place + 1;
        if (count > static_cast<size_t>(kSignificantDigits))
            return 0;
        char* out = text.data();
        if (number < 0)
            *out++ = '-';
        if (count <= decimals) {
            out = std::fill_n(std::copy_n("0.", 2, out), decimals - count, '0');
            out = std::copy(digits.data(), digitsEnd, out);
        } else {
            out = std::copy(digits.data(), digitsEnd - decimals, out);
            *out++ = '.';
            out = std::copy(digitsEnd - decimals, digitsEnd, out);
        }
        return out - text.data();
    }
    return 0;
}

// The shortest digits that read back as the number, laid out without an exponent, as the runtime lays out a number
// of this size that needs no more than the significant digits; 0 for any other number, which the runtime rounds or
// gives an exponent. Nearly every number of a sheet is of this kind, and takes one conversion in place of three.
size_t WritePlainNumber(double number, std::span<char, 32> text) {
    constexpr double kSmallestPlain = 1e-4;
    constexpr double kLargestPlain = 1e15;
    const double magnitude = std::fabs(number);
    if (!(magnitude >= kSmallestPlain && magnitude < kLargestPlain))
        return 0;
    // A whole number has the digits of the integer, which are much quicker to find.
    if (number == std::trunc(number))
        return std::to_chars(text.data(), text.data() + text.size(), static_cast<int64_t>(number)).ptr - text.data();
    if (const size_t length = WriteShortFraction(number, text); length > 0)
        return length;
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed).ptr;
    // The zeros before the first other digit are not significant; those of a whole number's end are counted, which
    // at worst leaves a number to the runtime.
    int digits = 0;
    for (const char* c = text.data(); c != end; ++c) {
        if (*c >= '0' && *c <= '9' && (digits > 0 || *c != '0'))
            ++digits;
    }
    return digits > kSignificantDigits ? 0 : end - text.data();
}

// A number's text, and the same between the quotation marks of its attribute: it holds nothing that needs escaping.
class NumberText {
public:
    explicit NumberText(const ExecToken& value) {
        text_[0] = u'"';
        std::array<char, 32> digits;
        size_t length = 0;
        if (value.Type() == ov::TokenType::Integer)
            length = std::to_chars(digits.begin(), digits.end(), value.integer).ptr - digits.data();
        else
            length = WritePlainNumber(value.number, digits);
        if (length > 0)
            length_ = std::copy_n(digits.begin(), length, text_.begin() + 1) - text_.begin();
        else
            length_ = 1 + _ftog(value.number, text_.data() + 1, kSignificantDigits, kCapacity);
        text_[length_++] = u'"';
    }

    WStringView Quoted() const { return {text_.data(), length_}; }
    WStringView Text() const { return Quoted().substr(1, length_ - 2); }

private:
    static constexpr int kCapacity = 78;

    // The runtime's room, and the quotation marks.
    std::array<char16_t, kCapacity + 2> text_;
    size_t length_ = 0;
};

// Sets the attribute that gives the cell its type, and answers the text that the cell shows: the one given, else the
// value as text, which `room` holds when it is made here; nothing for what is no constant. The text lasts as long as
// the call that gives the cell.
std::optional<WStringView> WriteCellValue(HtmlNode& cell, const ExecToken& value, const char16_t* shownText,
                                          WString& room, CellTexts& texts) {
    const auto shown = [shownText, &room](WStringView ownText) {
        if (shownText)
            return ViewOf(shownText);
        room.assign(ownText);
        return WStringView(room);
    };
    switch (value.Type()) {
    case ov::TokenType::Integer:
    case ov::TokenType::Double: {
        const NumberText text(value);
        SetCellValue(cell, Attr::XNum, text.Quoted(), texts);
        return shown(text.Text());
    }
    case ov::TokenType::Boolean:
        SetCellValue(cell, Attr::XBool, QuoteAttribute(BooleanText(value.BoolValue())), texts);
        return shown(BooleanText(value.BoolValue()));
    case ov::TokenType::String: {
        // A bare x:str says that the cell's text is its value.
        const WStringView text = ViewOf(msrGetStringResourceValue(value.string));
        const std::optional<WStringView> shownView = shownText ? std::optional(ViewOf(shownText)) : std::nullopt;
        SetCellValue(cell, Attr::XStr, shownView && text != *shownView ? QuoteAttribute(text) : WString(), texts);
        return shownView.value_or(text);
    }
    case ov::TokenType::Error: {
        Bstr text;
        ThrowIfFailed(TokenToText(&value, text.Put()));
        return shown(text.View());
    }
    default:
        return std::nullopt;
    }
}

}  // namespace

KTable::KTable(ExportTarget target, const ExpTableInfo& info, int64_t rows, int64_t columns)
    : target_(std::move(target)),
      grid_(target_.body->AppendNew<HtmlTable>()),
      defaultRowHeight_(info.defaultRowHeight) {
    grid_.Rows().SetDefaultSize(info.defaultRowHeight);
    grid_.Columns().SetDefaultSize(info.defaultColumnWidth);
    grid_.GrowTo(rows, columns);
    grid_.SumTableSize();
}

void KTable::SetColumnWidth(const ExpColumnInfo* columns, uint32_t count) {
    for (const ExpColumnInfo& column : std::span(columns, columns ? count : 0)) {
        if (!grid_.Columns().Has(column.first))
            return;
        grid_.Columns().SetSize(column.first, column.count, column.size);
        if (column.flags & ExpColumnInfo::kHidden)
            grid_.Columns().Hide(column.first, column.count);
    }
}

void KTable::SetRowHeight(const ExpRowInfo* row) {
    if (!row)
        return;
    // Also when there is no such row: its cells must not land in the one before.
    currentRow_ = row->first;
    if (row->size != defaultRowHeight_)
        grid_.Rows().SetSize(row->first, row->count, row->size);
    if (row->flags & ExpRowInfo::kHidden)
        grid_.Rows().Hide(row->first, row->count);
}

void KTable::SetCell(const ExpCellInfo* cell, const ExpRunList* runs, const char16_t* shownText) {
    HtmlNode* element = cell ? grid_.Cell(currentRow_, cell->column) : nullptr;
    if (!element)
        return;
    ReopenCell(*element);

    // Cells of the first format rely on the style sheet's rule for td.
    if (const CellStyle* style = cell->xfIndex > 0 ? target_.styles.UseFormat(cell->xfIndex) : nullptr) {
        WriteCellClass(*element, *style);
        if (!style->sharedInlineStyle.IsEmpty())
            sharedStyles_.try_emplace(style->sharedInlineStyle.View().data(), &style->inlineStyle);
    }
    WriteCellSpans(*cell);
    SetCellColumn(*element, cell->column);
    if (const std::optional<WStringView> text =
            cell->value ? WriteCellValue(*element, *cell->value, shownText, shownRoom_, *target_.cellTexts)
                        : std::nullopt)
        AppendSoleCellText(*element, *text, runs != nullptr, *target_.cellTexts);
    if (runs)
        WriteCellRuns(*element, *runs);
}

void KTable::AddMergedCells(const ExpMergeRect* rect) {
    if (rect && grid_.Merge({rect->firstRow, rect->firstColumn, rect->lastRow, rect->lastColumn}))
        mergedCells_.push_back(grid_.Cell(rect->firstRow, rect->firstColumn));
}

void KTable::AddHyperlink(const ExpHyperlinkInfo* link) {
    if (!link)
        return;
    LinkRecord record{.target = WString(ViewOf(link->address)),
                      .firstRow = link->firstRow,
                      .firstColumn = link->firstColumn,
                      .rowExtent = link->rowExtent,
                      .columnExtent = link->columnExtent};
    if (!ViewOf(link->location).empty())
        record.SetLocation(link->location);
    if (!ViewOf(link->tooltip).empty())
        record.tip = link->tooltip;
    record.AppendTo(*target_.body);
}

int32_t KTable::GetDrawingHandler(IKContentHandler** handler) {
    using namespace html_clip_exp;
    if (!handler)
        return 0;
    *handler = KDispatcher::Create<KCanvasHandler>(target_.body.Get(), target_.drawings).Detach();
    return 1;
}

void KTable::EndTable() {
    grid_.Finish();
    for (HtmlNode* cell : mergedCells_)
        UnshareCellStyle(cell);
    for (const MergePair& pair : mergePairs_) {
        UnshareCellStyle(pair.firstCell);
        UnshareCellStyle(pair.lastCell);
        CopyMergeBorders(pair);
    }
}

uint32_t* KTable::Slot18(uint32_t* value) {
    if (value)
        *value = 1;
    return value;
}

void KTable::WriteCellSpans(const ExpCellInfo& cell) {
    if (cell.rowExtent <= 0 && cell.columnExtent <= 0)
        return;
    const CellArea area = CellArea::OfExtents(currentRow_, cell.column, cell.rowExtent, cell.columnExtent);
    if (grid_.SpanCell(area))
        mergePairs_.push_back({grid_.Cell(area.firstRow, area.firstColumn), grid_.Cell(area.lastRow, area.lastColumn)});
}

// A cell of a merged area, and the last cell whose borders it takes, need a style of their own: the write-time pass
// and the merge add borders to it.
void KTable::UnshareCellStyle(HtmlNode* cell) const {
    const WsString* text = cell ? SharedDeclarationsOf(*cell) : nullptr;
    if (!text)
        return;
    const auto shared = sharedStyles_.find(text->View().data());
    if (shared == sharedStyles_.end())
        return;
    RemoveSharedDeclarations(*cell);
    AppendStyleRule(*cell, *shared->second);
}

void KTable::WriteCellRuns(HtmlNode& cell, const ExpRunList& runs) {
    for (size_t run = 0; runs.starts && runs.fonts && run < runs.count; ++run)
        SetRun(AppendElement(cell, RFNodeID::Run), runs.starts[run], target_.styles.UseFont(runs.fonts[run]));
}

// The right and bottom edges of a merged area belong to its last cell.
void KTable::CopyMergeBorders(const MergePair& pair) {
    HtmlNode* firstStyle = FindElement(pair.firstCell, RFNodeID::StyleRule);
    const HtmlNode* lastStyle = FindElement(pair.lastCell, RFNodeID::StyleRule);
    if (!firstStyle || !lastStyle)
        return;
    for (const Attr side : {Attr::BorderBottom, Attr::BorderRight}) {
        if (const HtmlAttr* border = lastStyle->GetAttribute(side))
            firstStyle->SetAttribute(side, border->value);
    }
}

}  // namespace per_imp::ov_html
