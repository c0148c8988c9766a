#include "import/stream/sheet/sheet_writer.h"

#include "frame/base/values/numbers.h"
#include "import/context/fetch.h"

using stream::kCellSheet;

namespace {

constexpr char16_t kDefaultSheetName[] = u"Sheet1";
constexpr uint16_t kFitToContent = ov::BookOptionWord::kFitColumns | ov::BookOptionWord::kFitRows;

KComPtr<IKBook> BookOf(IKBookImporter& importer) {
    KComPtr<IKBook> book = Fetch(&importer, &IKBookImporter::GetWorkbook);
    CheckOrThrow(book != nullptr, E_UNEXPECTED);
    return book;
}

// An attribute gives pixels, or a percentage.
cssengine::Length LengthOf(const AttrValue& attribute) {
    const NumberPrefix<double> number = ReadDoublePrefix(attribute.value);
    if (number.length == 0 || Trim(attribute.value).ends_with('%'))
        return {};
    return {CssLengthKind::Length, units_type::Px, static_cast<float>(Saturate<int32_t>(number.value))};
}

// Nothing for a percentage, which has nothing to be measured against here.
std::optional<uint16_t> SizeInTwips(cssengine::Length length) {
    if (length.kind != CssLengthKind::Length || length.unit == units_type::Percent || length.number < 0)
        return std::nullopt;
    return Saturate<uint16_t>(LengthToTwips(length.kind, length.unit, length.number));
}

int CountOf(const AttrValue* attribute, int otherwise) {
    return std::max(attribute ? Saturate<int>(ReadIntegerPrefix(attribute->value).value) : otherwise, 1);
}

// The position `count` further on, but no further than `limit`.
int Advance(int position, int count, int limit) {
    return std::min(SaturatingAdd(position, count), limit);
}

}  // namespace

KHtmlSheetWriter::KHtmlSheetWriter(IKBookImporter& importer, const FilterMedium& source, IOVModuleCreateHelper& factory,
                                   KHtmlCellAttrCache& styles)
    : importer_(importer),
      source_(source),
      book_(BookOf(importer)),
      limits_(*book_->GetLimits()),
      views_(*book_, factory),
      formats_(importer, *book_),
      content_(styles, formats_),
      values_(importer, formats_) {
    ThrowIfFailed(book_->GetOptionWord(&options_));
}

void KHtmlSheetWriter::BeginDocument() {
    views_.OpenBookWindow();
    formats_.WriteDefaults();
}

void KHtmlSheetWriter::Finish() {
    if (firstMergeEnd_)
        views_.Select(kCellSheet, *firstMergeEnd_);
}

void KHtmlSheetWriter::Abandon() {
    ThrowIfFailed(importer_.EndDocument());
    views_.CloseBookWindow();
}

HRESULT KHtmlSheetWriter::OpenDefaultSheet() {
    return AddSheet(source_.kind == MediumKind::File ? FileTitleOf(source_.path) : kDefaultSheetName, nullptr);
}

HRESULT KHtmlSheetWriter::AddSheet(WStringView name, const SsShWinInfo* window) {
    const HRESULT added = importer_.AddSheet(sheetNames_.Take(name).c_str(), ov::SheetKind::Worksheet);
    if (FAILED(added))
        return added;
    if (window)
        importer_.SetSheetFlags(sheetCount_, {});
    views_.OpenSheetWindow(sheetCount_++, window);
    return S_OK;
}

void KHtmlSheetWriter::BeginTable(stream::ValueRule rule) {
    rule_ = rule;
    nextDescribedColumn_ = 0;
    options_->flags |= kFitToContent;
}

void KHtmlSheetWriter::EndTable() {
    row_ = std::max(row_, covered_.LowestRow());
    covered_ = {};
}

void KHtmlSheetWriter::SetColumns(const Node& col, const cssengine::Attribute& style) {
    const int first = nextDescribedColumn_;
    nextDescribedColumn_ =
        Advance(first, CountOf(col.AttributeNamed("span"), style.GetColumnSpan()), limits_.columnCount);

    const AttrValue* attribute = col.AttributeNamed("width");
    const std::optional<uint16_t> width = SizeInTwips(attribute ? LengthOf(*attribute) : style.GetWidth());
    if (!width || first == nextDescribedColumn_)
        return;
    const RowColInfo info{.customSize = true, .size = *width};
    importer_.SetColumns(kCellSheet, first, nextDescribedColumn_ - 1, &info);
    options_->flags &= static_cast<uint16_t>(~kFitToContent);
}

HRESULT KHtmlSheetWriter::BeginRow(const Node& row, stream::ElementStyle& style) {
    const int first = Advance(row_, 1, limits_.rowCount);
    covered_.MoveToRow(first);

    // Office writes a run of empty rows as one, whose cells are those of the last.
    const int styledCount = style.computed->GetMsoXlrowspan();
    const int count = CountOf(styledCount == 0 ? row.AttributeNamed("mso-xlrowspan") : nullptr, styledCount);
    if (count > 1 && covered_.LowestRow() >= first)
        return E_FAIL;
    row_ = Advance(row_, count, limits_.rowCount);
    column_ = -1;

    const AttrValue* attribute = style.computed->GetHeight().IsSet() ? nullptr : row.AttributeNamed("height");
    const std::optional<uint16_t> height = SizeInTwips(attribute ? LengthOf(*attribute) : style.computed->GetHeight());
    if (!height || first == limits_.rowCount)
        return S_OK;
    const RowColInfo info{.customSize = true,
                          .size = static_cast<uint32_t>(*height / count),
                          .format = Saturate<uint16_t>(formats_.HostIndexOf(formats_.Of(style)))};
    importer_.SetRows(kCellSheet, first, std::min(row_, limits_.rowCount - 1), &info);
    return S_OK;
}

HRESULT KHtmlSheetWriter::WriteCell(const Node& cell, stream::ElementStyle& style, stream::CellSpans spans,
                                    const HtmlLexer& lexer) {
    if (!content_.Read(cell, style, lexer))
        return E_FAIL;
    column_ = std::min(covered_.NextFree(column_ + 1), limits_.columnCount);
    if (row_ == limits_.rowCount || column_ == limits_.columnCount)
        return S_FALSE;

    const std::optional<int> format = values_.Write({row_, column_}, cell, content_, rule_);
    if (!format)
        return E_FAIL;
    if (spans.columns > 1)
        return MergeRight(spans.columns, spans.merges, *format);
    return spans.rows > 1 ? MergeDown(spans.rows, *format) : S_OK;
}

HRESULT KHtmlSheetWriter::MergeRight(int span, bool merges, int format) {
    const int last = Advance(column_, span, limits_.columnCount) - 1;
    if (covered_.AnyIn(column_, last))
        return E_FAIL;
    const HRESULT result = merges && last > column_ ? Merge({row_, last}, format) : S_FALSE;
    column_ = last;
    return result;
}

HRESULT KHtmlSheetWriter::MergeDown(int span, int format) {
    const int last = Advance(row_, span, limits_.rowCount) - 1;
    if (last == row_)
        return S_FALSE;
    covered_.Cover(column_, last);
    return Merge({last, column_}, format);
}

HRESULT KHtmlSheetWriter::Merge(ov::CellPosition last, int format) {
    if (row_ == 0 && column_ == 0)
        firstMergeEnd_ = last;
    return importer_.MergeRange(kCellSheet, row_, column_, last.row, last.column, format);
}
