/*
 * Renders a range of a sheet as a page by sending it as a stream of nested elements to the
 * filter's handlers, which fill a document that the filter then writes out. CopyRange trims the
 * range, cuts an Excerpt from the sheet and sets up the handlers; SendDocument walks the excerpt
 * and calls the Send functions from the outside in. Each Open needs its Close. Palette, fonts and
 * styles go first, then the table, whose cells refer to styles by number, and the images last. A
 * refusal by the filter ends the whole run with an exception.
 */
#include "host/save/copy_range.h"

#include "host/save/page_formats.h"
#include "host/save/picture_list.h"
#include "host/save/save_error.h"
#include "host/save/shown_text.h"
#include "ovhtmrw/content_ids.h"
#include "win32/number_text.h"

namespace host {
namespace {

using Key = ContentAttr;

// The root handler takes any id.
constexpr uint32_t kDocumentElement = 0;

// The whole palette goes out, used or not. Attribute numbers are int32_t, so a colour with its top
// bit set travels as a negative number with the same bits.
void SendColors(const Palette& palette, ElementSink& sink) {
    sink.Open(ContentId::Colors);
    for (int index = 0; index < ov::kPaletteSize; ++index)
        sink.Put(ContentId::Color, {{Key::Index, index}, {Key::Color, static_cast<int32_t>(palette.colors[index])}});
    sink.Close();
}

void SendFont(const XfFont& font, ElementSink& sink) {
    sink.Put(ContentId::Font, {{Key::Face, font.face},
                               {Key::FontHeight, font.height},
                               {Key::Color, font.color},
                               {Key::Charset, font.charset},
                               {Key::Family, font.family},
                               {Key::Bold, font.bold},
                               {Key::Italic, font.italic},
                               {Key::Strikeout, font.strikeThrough},
                               {Key::Underline, font.underline},
                               {Key::Escapement, font.escapement}});
}

// A stored rotation up to 90 is the angle itself, and a larger one stands for a negative angle: 45
// is sent as 45, 135 as 90 - 135 = -45. The stacked code is no angle, so it goes out as
// VerticalText with a rotation of 0.
void SendAlignment(const XfAttributes& format, ElementSink& sink) {
    constexpr int kUpright = 90;
    const bool isStacked = format.rotation == ov::kStackedRotation;
    const int degrees = format.rotation > kUpright ? kUpright - format.rotation : format.rotation;
    sink.Put(ContentId::Alignment, {{Key::HorizontalAlignment, format.hAlign},
                                    {Key::VerticalAlignment, format.vAlign},
                                    {Key::Rotation, isStacked ? 0 : degrees},
                                    {Key::VerticalText, isStacked},
                                    {Key::Wrap, format.wrap},
                                    {Key::Indent, format.indent},
                                    {Key::ShrinkToFit, format.shrinkToFit}});
}

// Sides without a line are skipped, but the Borders element itself is sent even when it stays
// empty.
void SendBorders(const XfAttributes& format, ElementSink& sink) {
    sink.Open(ContentId::Borders);
    for (const ov::BorderSide side : ov::kBorderSides) {
        if (format.BorderStyle(side) != ov::LineStyle::None)
            sink.Put(ContentId::Border, {{Key::BorderPosition, ContentBorderOf(side)},
                                         {Key::LineStyle, format.BorderStyle(side)},
                                         {Key::Color, format.BorderColor(side)}});
    }
    sink.Close();
}

// The full mask is split in two: its low half goes with the style, its high half with the style's
// font. The general number format is expressed by leaving its element out.
void SendStyle(const CellFormat& format, int font, ElementSink& sink) {
    const XfAttributes& attributes = format.attributes;
    sink.Open(ContentId::Style, {{Key::PresentMask, static_cast<int32_t>(XfMask::Full().low)}});
    sink.Put(ContentId::StyleFont, {{Key::Index, font}, {Key::PresentMask, static_cast<int32_t>(XfMask::Full().high)}});
    SendAlignment(attributes, sink);
    SendBorders(attributes, sink);
    if (format.numberFormat != kGeneralFormat)
        sink.Put(ContentId::NumberFormat, {{Key::NumberFormat, format.numberFormat}});
    sink.Put(ContentId::Protection, {{Key::Locked, attributes.locked}, {Key::FormulaHidden, attributes.hidden}});
    sink.Put(ContentId::Interior, {{Key::Pattern, attributes.pattern},
                                   {Key::Color, attributes.patternColor},
                                   {Key::BackgroundColor, attributes.backgroundColor}});
    sink.Close();
}

// Neither fonts nor styles carry a number when they are sent, so only their place in the list can
// identify them. Fonts() and Formats() therefore have to be in the order that NumberOf counts by,
// since styles and cells refer to them through it.
void SendStyles(const PageFormats& formats, ElementSink& sink) {
    sink.Open(ContentId::Styles);
    sink.Open(ContentId::Fonts);
    for (const XfFont& font : formats.Fonts())
        SendFont(font, sink);
    sink.Close();
    for (const CellFormat& format : formats.Formats())
        SendStyle(format, formats.NumberOf(format.font), sink);
    sink.Close();
}

// The value is sent as text whatever its type, with ValueType telling how to read it. The shown
// text is optional for a number and ignored for booleans and errors; a string always carries one,
// its own text if none was passed in. A blank cell adds nothing.
void AddValue(const Cell& cell, std::optional<std::u16string_view> shown, AttributeList& attributes) {
    const auto add = [&attributes](ContentValueType type, std::u16string_view text) {
        attributes.Add({Key::ValueType, type});
        attributes.Add({Key::Value, text});
    };
    switch (cell.type) {
    case CellType::Blank:
        break;
    case CellType::Number:
        add(ContentValueType::Number, DoubleToText(cell.number));
        if (shown)
            attributes.Add({Key::ShownText, *shown});
        break;
    case CellType::Boolean:
        add(ContentValueType::Boolean, cell.boolean ? u"1" : u"0");
        break;
    case CellType::Error:
        add(ContentValueType::Error, IntegerToText(cell.error));
        break;
    case CellType::String:
        // The value is given as it would be typed, where a first apostrophe is not part of the text.
        add(ContentValueType::Text, (cell.quoted || cell.text[0] == u'\'' ? u"'" : u"") + std::u16string(cell.text));
        attributes.Add({Key::ShownText, shown ? *shown : std::u16string_view(cell.text)});
        attributes.Add({Key::IsString, true});
        break;
    }
}

// The attributes have to be complete before Open, which takes over the list. Runs follow as
// children, and only when the entry has some.
void SendCell(const Excerpt::Entry& entry, const PageFormats& formats, ShownTexts& shownTexts, ElementSink& sink) {
    AttributeList attributes{{Key::Index, entry.column},
                             {Key::StyleNumber, formats.NumberOf(entry.cell)},
                             {Key::RowExtent, entry.rowExtent},
                             {Key::ColumnExtent, entry.columnExtent}};
    AddValue(entry.cell, shownTexts.Of(entry.cell, !entry.runs.empty(), entry.width), attributes);
    sink.Open(ContentId::Cell, std::move(attributes));
    if (!entry.runs.empty()) {
        sink.Open(ContentId::Runs);
        for (const TextRun& run : entry.runs)
            sink.Put(ContentId::Run, {{Key::Index, run.start}, {Key::RunFont, formats.NumberOf(run.font)}});
        sink.Close();
    }
    sink.Close();
}

// RepeatCount counts the further lines, so a single column sends 0 and five alike send 4. The size
// is left out when it equals the default that the Table element has already given.
AttributeList LineAttributes(const Excerpt::Lines& lines, uint32_t sizeKey, int defaultSize) {
    AttributeList attributes{
        {Key::Index, lines.first}, {Key::RepeatCount, lines.count - 1}, {Key::Hidden, lines.hidden}};
    if (lines.size != defaultSize)
        attributes.Add({sizeKey, lines.size});
    return attributes;
}

// Columns go out before the rows. Each row gets its own element, even without cells, since its
// height and hidden state travel on it.
void SendTable(const Excerpt& excerpt, const PageFormats& formats, ShownTexts& shownTexts, ElementSink& sink) {
    sink.Open(ContentId::Table, {{Key::RowCount, excerpt.RowCount()},
                                 {Key::ColumnCount, excerpt.ColumnCount()},
                                 {Key::DefaultRowHeight, excerpt.DefaultRowHeight()},
                                 {Key::DefaultColumnWidth, excerpt.DefaultColumnWidth()}});
    for (const Excerpt::Lines& columns : excerpt.Columns())
        sink.Put(ContentId::Column, LineAttributes(columns, Key::ColumnWidth, excerpt.DefaultColumnWidth()));
    for (int row = 0; row < excerpt.RowCount(); ++row) {
        sink.Open(ContentId::Row, LineAttributes(excerpt.Row(row), Key::RowHeight, excerpt.DefaultRowHeight()));
        for (const Excerpt::Entry& entry : excerpt.CellsOf(row))
            SendCell(entry, formats, shownTexts, sink);
        sink.Close();
    }
    sink.Close();
}

// An extent counts the rows or columns after the first: a merge over rows 2 to 4 sends a RowExtent
// of 2, and one within a single row sends 0.
void SendMerge(const Area& merge, ElementSink& sink) {
    sink.Put(ContentId::MergedCells, {{Key::FirstRow, merge.firstRow},
                                      {Key::FirstColumn, merge.firstColumn},
                                      {Key::RowExtent, merge.lastRow - merge.firstRow},
                                      {Key::ColumnExtent, merge.lastColumn - merge.firstColumn}});
}

// Either an address or a location is sent, never both; the location wins when a link has the two.
void SendLink(const Link& link, ElementSink& sink) {
    AttributeList attributes{{Key::LinkRow, link.area.firstRow},
                             {Key::LinkColumn, link.area.firstColumn},
                             {Key::LinkRowExtent, link.area.lastRow - link.area.firstRow},
                             {Key::LinkColumnExtent, link.area.lastColumn - link.area.firstColumn}};
    if (link.location.empty())
        attributes.Add({Key::LinkAddress, link.address});
    else
        attributes.Add({Key::LinkLocation, link.location});
    if (!link.tip.empty())
        attributes.Add({Key::LinkTip, link.tip});
    sink.Put(ContentId::Hyperlink, std::move(attributes));
}

void SendDocument(const BookData& book, const Excerpt& excerpt, ElementSink& sink) {
    // Styles and cells both take their numbers from this one object, which is what makes a cell's
    // StyleNumber match the list sent before.
    const PageFormats formats(book.formats, {&excerpt, 1});
    PictureList pictures;
    sink.Open(kDocumentElement);
    SendColors(book.palette, sink);
    SendStyles(formats, sink);

    sink.Open(ContentId::Book);
    sink.Open(ContentId::Sheet);
    ShownTexts shownTexts(book.formats);
    SendTable(excerpt, formats, shownTexts, sink);
    for (const Area& merge : excerpt.MergesWithoutCell())
        SendMerge(merge, sink);
    for (const Link& link : excerpt.Links())
        SendLink(link, sink);
    pictures.SendShapes(excerpt, sink);
    sink.Close();
    sink.Close();

    sink.Open(ContentId::Mediums);
    pictures.SendImages(sink);
    sink.Close();
    sink.Close();
}

}  // namespace

void CopyRange(const FilterExports& filter, const Sheet& sheet, Area range, IStream& page) {
    // Whatever its size, a range ends where the sheet's used range ends, as a save does: past it lie only empty cells.
    const Area used = Excerpt::UsedRange(sheet).value_or(Area());
    // The outer max keeps the range from turning inside out. With a used range down to row 9, rows
    // 0 to 5000 become 0 to 9, while rows 20 to 30 lie past it and shrink to row 20 alone.
    range.lastRow = std::max(range.firstRow, std::min(range.lastRow, used.lastRow));
    range.lastColumn = std::max(range.firstColumn, std::min(range.lastColumn, used.lastColumn));
    const Excerpt excerpt(sheet, range);

    KComPtr<IKElementHandler> root;
    RFDocument* emptyDocument = nullptr;
    Require(filter.getHtmlDomHandler(root.Put(), &emptyDocument));
    // The document gets its owner at once, before SendDocument, which can throw.
    const OwnedDocument document(emptyDocument);
    HandlerSink sink(*root);
    SendDocument(sheet.Book().Data(), excerpt, sink);

    const FilterMedium medium = FilterMedium::OfStream(&page);
    // This takes the document that the handlers have filled, so it has to come after the last
    // Close.
    Require(filter.writeHtml(&medium, document.get()));
}

}  // namespace host
