/*
 * Turns element styles into formats of the book's model and keeps one CellFormat for each model
 * index. UseModel has to come first; after that Of computes an element's format once and stores it
 * in the style, and variants for wrapping, implied number formats or missing edges are looked up
 * or added in the model and come back through OfModel. The CellFormat objects live in a std::map,
 * whose entries do not move, so styles and formats can keep plain pointers to them.
 */
#include "import/stream/format/cell_formats.h"

#include "base/check.h"
#include "import/actions/spreadsheet/body/cell_importer.h"
#include "import/book/value_recognition.h"
#include "import/book/xf_conversion.h"
#include "import/cells/cell_rules.h"
#include "import/model/computed_style_format.h"
#include "import/model/number_format.h"

namespace stream {
namespace {

// The climb ends at the nearest table, so a cell of an inner table that has no row does not pick
// up the row of the outer one. Asked for a table, it returns that nearest one.
const ElementStyle* AncestorOf(const ElementStyle& element, RFNodeID id) {
    const ElementStyle* ancestor = element.parent.Get();
    while (ancestor && ancestor->id != id && ancestor->id != Html::Table)
        ancestor = ancestor->parent.Get();
    return ancestor && ancestor->id == id ? ancestor : nullptr;
}

std::vector<COLORREF> PaletteOf(const SsBook& book) {
    std::vector<COLORREF> colors(book.colors->size());
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = book.colors->Find(static_cast<int64_t>(i))->color;
    return colors;
}

}  // namespace

void CellFormats::UseModel(SsBook& book, KSsBookWriter& writer) {
    book_ = &book;
    writer_ = &writer;
    nodeFormats_ = std::make_unique<spreadsheet::NodeFormats>(book);
    // A copy of the colours as they are now, for PaletteChanged to compare with later.
    palette_ = PaletteOf(book);
}

// A cell's style takes the borders of its table and the alignment of its row first, as the layout lays them onto it.
void CellFormats::EditCellStyle(const ElementStyle& cell) {
    HtmlNode& node = *cell.node;
    const HtmlNode* tableNode = nullptr;
    if (const ElementStyle* table = AncestorOf(cell, Html::Table); table && table->node) {
        // All cells of a table share its node, so its border attribute is laid on before the first
        // of them and not again. The list owns the nodes, so a new node cannot turn up at the
        // address of an edited one and be skipped.
        if (std::ranges::find(editedTables_, table->node) == editedTables_.end()) {
            editor_.ApplyBorderAttribute(*table->node);
            editedTables_.push_back(table->node);
        }
        tableNode = table->node.Get();
    }
    std::optional<layout::Alignment> rowAlignment;
    if (const ElementStyle* row = AncestorOf(cell, Html::Tr); row && row->node)
        rowAlignment = layout::RowAlignment(*row->node);
    editor_.EditCellStyle(node, tableNode, rowAlignment ? &*rowAlignment : nullptr, node.GetAttribute(Attr::Style));
}

CellFormat& CellFormats::Compute(ElementStyle& element) {
    // Fails before UseModel, and for an element whose style was made without a node.
    CheckOrThrow(book_ && element.node, E_UNEXPECTED);
    SsXfIndex index = kSsNoXf;
    // The edit changes the style of the node, so it has to come before the colours are noted and
    // the format is made from it.
    if (element.IsCell())
        EditCellStyle(element);
    if (const cssengine::Attribute* style = element.node->GetStyle())
        NoteColors(*style);
    if (element.IsCell()) {
        index = nodeFormats_->XfOfNode(*element.node);
    } else {
        // The text of an inline element starts from the format around it.
        const SsXfIndex enclosing = element.parent ? Of(*element.parent).model : kSsNoXf;
        index = nodeFormats_->XfOfNode(*element.node, enclosing);
        // An inline element that yields no format of its own keeps the one around it.
        if (index == kSsNoXf)
            index = enclosing;
    }
    element.format = &OfModel(index);
    return *element.format;
}

// The new colours of a page take their entries of the palette before any colour that the page uses is given one. Here
// the head has had its new colours, and the cells come later.
void CellFormats::NoteColors(const cssengine::Attribute& style) {
    for (const COLORREF color : PaletteColorsOf(style)) {
        // Read from the book each time, since palette_ stays as UseModel found it. A colour still
        // present is marked as used, a default colour that is gone sets hasLostColor_, and any
        // other is left alone here.
        const std::vector<COLORREF> palette = PaletteOf(*book_);
        if (std::ranges::find(palette, color) != palette.end())
            book_->colors->MarkColorUsed(color);
        else if (std::ranges::find(ov::kDefaultPalette, color) != std::end(ov::kDefaultPalette))
            hasLostColor_ = true;
    }
}

bool CellFormats::PaletteChanged() const {
    return PaletteOf(*book_) != palette_;
}

CellFormat& CellFormats::OfModel(SsXfIndex index) {
    // The entry is filled only when it is new, so the writer is asked for the record of an index
    // once.
    const auto [known, isNew] = byModel_.try_emplace(index);
    CellFormat& format = known->second;
    if (!isNew)
        return format;
    format.model = index;
    // Without a model format there is no record to fetch: the font is that of "Normal", and the
    // host gets no index for it.
    if (index == kSsNoXf) {
        format.record.ownFont = writer_->NormalFont();
        format.hostIndex = ov::kNoFormat;
        return format;
    }
    format.record = writer_->HostRecordOf(index);
    const WString numberFormat = format.record.ownNumFmt.text;
    format.category = CategoryOfNumberFormat(numberFormat);
    format.isText = IsSingleTextSection(numberFormat);
    return format;
}

CellFormat& CellFormats::Wrapping(CellFormat& format) {
    if (format.wrapping)
        return *format.wrapping;
    CellFormat*& wrapping = wrapping_[format.model];
    if (!wrapping) {
        const SsXf* model = book_->formats->Find(format.model);
        SsXfValues changed = model ? static_cast<const SsXfValues&>(*model) : SsXfValues();
        // A format that already has the wrap field keeps its value. One without a model entry
        // starts from empty values, so only the wrap is set.
        if (!changed.Has(SsXfField::Wrap))
            changed.Set(SsXfField::Wrap, &SsXfValues::wrap, true);
        wrapping = &OfModel(book_->formats->FindOrAdd(changed));
    }
    format.wrapping = wrapping;
    return *wrapping;
}

CellFormat& CellFormats::ImpliedVariantOf(CellFormat& format, const char16_t* implied, bool isNumber) {
    // Text without a format of its own may stay as it is; cells::TakesBaseFormat decides whether
    // it gets a base format to carry the number format.
    const bool hasFormat = format.model != kSsNoXf;
    if (!hasFormat && !cells::TakesBaseFormat(hasFormat, implied != nullptr))
        return format;
    // With nothing implied, the result depends only on the format and isNumber, so it is also kept
    // in the format itself, where the inline WithImpliedNumberFormat finds it without building a
    // key.
    CellFormat** general = implied ? nullptr : &format.general[isNumber];
    if (general && *general)
        return **general;
    const char16_t* text = implied ? implied : u"General";
    // The flag and the index have a fixed width and come first, so the text cannot run into them.
    // An implied "General" and none at all give the same key, and so share a variant.
    impliedKey_.assign(1, static_cast<char16_t>(isNumber));
    impliedKey_.append(reinterpret_cast<const char16_t*>(&format.model), sizeof format.model / sizeof(char16_t));
    impliedKey_.append(text);
    auto known = implied_.find(impliedKey_);
    if (known == implied_.end())
        known = implied_.emplace(impliedKey_, nullptr).first;
    CellFormat*& variant = known->second;
    // Null marks an entry whose variant is still to be worked out.
    if (!variant) {
        const SsXfIndex base = hasFormat ? format.model : book_->formats->FindOrAdd({});
        // The leading colons are needed, because the member of the same name hides the free
        // function here.
        variant = &OfModel(::WithImpliedNumberFormat(*book_, base, text, isNumber));
    }
    if (general)
        *general = variant;
    return *variant;
}

CellFormat& CellFormats::WithoutVerticalEdges(CellFormat& format, bool left, bool right) {
    return OfModel(spreadsheet::WithoutVerticalEdges(*book_, format.model, left, right));
}

CellFormat* CellFormats::OfClass(WStringView className) {
    const SsXf* format = className.empty() ? nullptr : book_->formats->FindByStyleName(className);
    return format ? &OfModel(format->tableIndex) : nullptr;
}

int CellFormats::HostIndexOf(CellFormat& format) {
    // The host learns of a format on the first request for its index, and later requests reuse it.
    // A format without a model index returns ov::kNoFormat each time.
    if (format.hostIndex == ov::kNoFormat && format.model != kSsNoXf)
        format.hostIndex = writer_->AddHostXf(format.model);
    return format.hostIndex;
}

// A format of the model does not change, and so neither does the font of its runs.
const XfFont& CellFormats::RunFont(CellFormat* format) const {
    if (!format)
        return writer_->NormalFont();
    // Kept in the format through the pointer, which is why a const method can fill it in.
    if (!format->runFont)
        format->runFont = RunFontOf(format->model, *book_, writer_->NormalFont());
    return *format->runFont;
}

}  // namespace stream
