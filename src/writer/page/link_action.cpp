#include "writer/page/link_action.h"

#include "writer/common/cell_content.h"
#include "writer/common/elements.h"
#include "writer/common/escaping.h"
#include "writer/common/table_grid.h"

using namespace writer;

namespace {

constexpr Attr kLinkAttributes[] = {Attr::Href, Attr::Title, Attr::LinkNote};

std::vector<HtmlAttr> LinkAttributes(const HtmlNode& record) {
    std::vector<HtmlAttr> attributes;
    for (const Attr id : kLinkAttributes) {
        if (const HtmlAttr* attribute = record.GetAttribute(id))
            attributes.push_back({id, QuoteAttribute(attribute->value)});
    }
    return attributes;
}

// Links cannot be nested, so one that the cell already has is given the new target.
void WrapContent(HtmlNode& cell, const std::vector<HtmlAttr>& attributes) {
    PlaceSoleText(cell);
    HtmlNode* earlierLink = FindElement(&cell, Html::A);
    HtmlNode& link = earlierLink ? *earlierLink : AppendElement(cell, Html::A);
    for (const Attr id : kLinkAttributes)
        link.RemoveAttribute(id);
    for (const auto& [id, value] : attributes)
        link.SetAttribute(id, value);

    for (RFNode& child : cell.Children()) {
        if (&child != &link && child.Id() != RFNodeID::StyleRule)
            link.AppendChild(&child);
    }
}

}  // namespace

void KActionHyperlnk::Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) {
    if (const auto* record = NodeCast<HtmlNode>(&source); record && table_->SelectTableOf(*record))
        Place(*record);
    builder.RemoveNode();
}

void KActionHyperlnk::Place(const HtmlNode& record) {
    const CellArea area = CellArea::OfExtents(GetNumber(record, Attr::LinkRow), GetNumber(record, Attr::LinkColumn),
                                              GetNumber(record, kLinkRowExtent), GetNumber(record, kLinkColumnExtent));
    const std::vector<HtmlAttr> attributes = LinkAttributes(record);
    for (int32_t row = std::max(area.firstRow, 0); row <= area.lastRow && row < std::ssize(table_->Rows()); ++row) {
        for (int32_t column = std::max(area.firstColumn, 0); column <= area.lastColumn; ++column) {
            if (!table_->Cell({row, column}))
                break;
            if (HtmlNode* cell = table_->Cell(table_->OwnerOf({row, column})); cell && !IsHidden(*cell))
                WrapContent(*cell, attributes);
        }
    }
}
