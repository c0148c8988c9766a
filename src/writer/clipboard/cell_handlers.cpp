#include "writer/clipboard/cell_handlers.h"

#include "nvo/tokens.h"
#include "writer/common/escaping.h"

using namespace writer;

namespace {

WStringView ErrorCodeText(WStringView code) {
    return ViewOf(GetErrorLiteral(_wtoi(code)));
}

// Booleans and errors come as numbers.
WStringView CellDisplayText(WStringView value, ContentValueType type) {
    if (value.empty())
        return {};
    if (type == ContentValueType::Boolean)
        return BooleanText(_wtoi(value) != 0);
    return type == ContentValueType::Error ? ErrorCodeText(value) : value;
}

Attr ValueAttributeOf(ContentValueType type, bool isString) {
    switch (type) {
    case ContentValueType::Integer:
    case ContentValueType::Number:
        return Attr::XNum;
    case ContentValueType::Text:
        return isString ? Attr::XStr : Attr::None;
    case ContentValueType::Boolean:
        return Attr::XBool;
    case ContentValueType::Error:
        return Attr::XErr;
    default:
        return Attr::None;
    }
}

void WriteValue(HtmlNode& cell, const AttributeReader& attributes) {
    const ContentValueType type{attributes.Int(ContentAttr::ValueType, 0)};
    const std::optional<WStringView> value = attributes.Text(ContentAttr::Value);
    const WStringView valueText = CellDisplayText(value.value_or(u""), type);
    const Attr id = ValueAttributeOf(type, attributes.Int(ContentAttr::IsString, 0) != 0);
    if (value && id != Attr::None)
        cell.SetAttribute(id, QuoteAttribute(valueText));

    const bool showsLiteral = type == ContentValueType::Boolean || type == ContentValueType::Error;
    AppendCellText(cell, showsLiteral ? valueText : attributes.Text(ContentAttr::ShownText).value_or(valueText));
}

}  // namespace

HRESULT KOvCellHandler::Read(const AttributeReader& attributes) {
    const int32_t column = attributes.Int(ContentAttr::Index, 0);
    cell_ = grid_->Cell(row_, column);
    if (!cell_)
        return S_FALSE;
    ReserveCellAttributes(*cell_);

    // Cells of the first style rely on the style sheet's rule for td.
    const int32_t styleNumber = attributes.Int(ContentAttr::StyleNumber, 0);
    if (const CellStyle* style = styleNumber > 0 ? Context().styles.UseStyle(styleNumber) : nullptr)
        WriteCellClass(*cell_, *style);
    const bool hasSpans = grid_->SpanCell(CellArea::OfExtents(row_, column, attributes.Int(ContentAttr::RowExtent, 0),
                                                              attributes.Int(ContentAttr::ColumnExtent, 0)));
    SetCellColumn(*cell_, column);
    WriteValue(*cell_, attributes);
    if (Contains(NodeText(cell_), u"\n"))
        Context().styles.UseLineBreaks();
    return hasSpans ? S_OK : S_FALSE;
}

HRESULT KOvCellHandler::CreateChild(uint32_t id, IKElementHandler*& child) {
    return id == ContentId::Runs ? Bind<KOvRunsHandler>(child, cell_) : S_OK;
}

HRESULT KOvRunsHandler::CreateChild(uint32_t id, IKElementHandler*& child) {
    return id == ContentId::Run ? Bind<KOvRunHandler>(child, &AppendElement(*Node(), RFNodeID::Run)) : S_OK;
}

HRESULT KOvRunHandler::Read(const AttributeReader& attributes) {
    SetRun(*NodeCast<HtmlNode>(Node()), attributes.FindInt(ContentAttr::Index).value_or(0),
           Context().styles.UseFont(attributes.FindInt(ContentAttr::RunFont).value_or(0)));
    return S_OK;
}
