/*
 * Reads a page into a document, runs the style templates and then the layout templates over it,
 * and keeps the result for tests to query. The grid comes from the body node, so the object must
 * stay alive while a reference to a grid or style is in use. Cells() flattens that grid to one
 * line and takes the text from CellText.
 */
#include "support/laid_out_page.h"

#include "import/actions/styles/style_templates.h"
#include "import/dom/text_node.h"
#include "import/layout/layout_templates.h"

namespace {

// Letters have no zero digit, hence the column - 1: column 27 becomes 28 and gives B, then 1 gives
// A, so AB.
std::string CellName(uint32_t row, uint32_t column) {
    std::string name = std::to_string(row + 1);
    for (++column; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    return name;
}

}  // namespace

LaidOutPage::LaidOutPage(std::string_view page) : document_(ReadDocument(page)) {
    StyleCollection* slot = nullptr;
    TsfmConfig styles;
    BuildFmtArrTemplates(styles, slot);
    RunTemplates(*document_, styles);

    GtaContext context(document_->sourceSize.pageBytes);
    TsfmConfig layout;
    BuildGtaTemplates(layout, context);
    RunTemplates(*document_, layout);
}

const BodyGrid& LaidOutPage::Grid() const {
    return NodeCast<HtmlBody>(&ElementIn(*document_, Html::Body))->Grid();
}

const cssengine::Attribute& LaidOutPage::StyleOfCell(size_t n) const {
    return *NodeCast<HtmlNode>(Grid().cells.at(n).node)->GetStyle();
}

std::string LaidOutPage::Cells() const {
    std::string cells;
    for (const BodyCell& cell : Grid().cells) {
        cells += (cells.empty() ? "" : " ") + CellName(cell.row, cell.column);
        // Spans count the first cell too, so B1 with two spans of 2 ends at C2.
        if (cell.rowSpan > 1 || cell.columnSpan > 1)
            cells += ':' + CellName(cell.row + cell.rowSpan - 1, cell.column + cell.columnSpan - 1);
        cells += '=' + (cell.node ? CellText(*cell.node) : "_");
    }
    return cells;
}

std::string CellText(const RFNode& node) {
    if (node.Id() == RFNodeID::Text)
        return WideToUtf8(NodeCast<RFTextNode>(&node)->GetText());
    if (node.Id() == Html::Br)
        return NodeCast<HtmlNode>(&node)->GetAttribute(Attr::Consumed) ? "" : "|";
    std::string text;
    for (const RFNode& child : node.Children()) {
        // A nested table is skipped with all its text, but a table passed in as the node itself is
        // not.
        if (child.Id() != Html::Table && !layout::IsForeign(child.Id()))
            text += CellText(child);
    }
    return text;
}
