#include "import/layout/grid/cell_breaks.h"

#include <algorithm>
#include <array>

#include "base/values/numbers.h"
#include "import/dom/text_node.h"
#include "import/layout/node_classes.h"

namespace layout {
namespace {

using Lines = std::vector<RefPtr<HtmlNode>>;

BreakLayout ComputeBreakLayout(const RFNode& cell) {
    size_t groups = 0;
    bool endsInBreak = false;
    for (const RFNode& child : cell.Children()) {
        const bool isBreak = child.Id() == Html::Br;
        if (child.Id() == RFNodeID::StyleRule || (groups > 0 && isBreak == endsInBreak))
            continue;
        if (++groups > 2)
            return BreakLayout::Between;
        endsInBreak = isBreak;
    }
    if (endsInBreak)
        return BreakLayout::Trailing;
    return groups == 2 ? BreakLayout::Leading : BreakLayout::None;
}

bool IsLastContent(const RFNode& node) {
    return !node.NextSibling() || node.NextSibling()->Id() == RFNodeID::StyleRule;
}

// A break in an inner cell is that cell's, and one in a drawing is part of its text.
bool BelongsToCell(const RFNode& br, const RFNode& cell) {
    const RFNode* ancestor = br.Parent();
    while (ancestor && ancestor != &cell && ancestor->Id() != Html::Td && !IsForeign(ancestor->Id()))
        ancestor = ancestor->Parent();
    return ancestor == &cell;
}

// A cell that spells out its value is one cell: each of its lines would get the whole value again.
bool DeclaresValue(const HtmlNode& cell) {
    return std::ranges::any_of(std::array{Attr::XNum, Attr::XStr, Attr::XFmla, Attr::XBool, Attr::XErr},
                               [&](Attr id) { return !cell.AttributeText(id).empty(); });
}

void MarkConsumed(HtmlNode& element) {
    element.SetAttribute(Attr::Consumed, {});
}

RefPtr<HtmlNode> CopyElement(const HtmlNode& source) {
    RefPtr<HtmlNode> copy = CreateHtmlElement(source.Id());
    copy->ReserveAttributes(source.Attributes().size());
    for (const HtmlAttr& attribute : source.Attributes())
        copy->SetAttribute(attribute.id, attribute.value, /*append=*/true);
    copy->SetStyle(source.GetStyle());
    return copy;
}

// Pictures and drawings that no cell takes end up in the corner of the sheet, so the originals are marked as taken.
void DeepCopyContent(RFNode& parent, RFNode& source) {
    if (auto* element = NodeCast<HtmlNode>(&source)) {
        const RefPtr<HtmlNode> copy = CopyElement(*element);
        parent.AppendChild(copy.Get());
        for (RFNode& child : source.Children())
            DeepCopyContent(*copy, child);
        if (source.Id() == Html::Img || IsForeign(source.Id()))
            MarkConsumed(*element);
    } else if (const auto* text = NodeCast<RFTextNode>(&source); text && source.Id() == RFNodeID::Text) {
        parent.AppendNew<RFTextNode>(text->GetText());
    }
}

// Deals the content of a cell out to its lines in one pass. Each line also gets copies of the elements around it.
class LineSplitter {
public:
    LineSplitter(HtmlTD& cell, std::span<HtmlNode* const> breaks, GridBudget& budget)
        : cell_(cell), breaks_(breaks), budget_(budget), open_{&cell} {
        for (const HtmlNode* br : breaks)
            AddAncestors(holders_, *br, cell);
    }

    Lines Run() {
        StartLine();
        SplitChildren(cell_);
        return std::move(lines_);
    }

private:
    void SplitChildren(RFNode& parent) {
        for (RFNode& child : parent.Children()) {
            if (!breaks_.empty() && breaks_.front() == &child) {
                breaks_ = breaks_.subspan(1);
                StartLine();
            } else if (auto* holder = holders_.contains(&child) ? NodeCast<HtmlNode>(&child) : nullptr) {
                open_.push_back(holder);
                SplitChildren(child);
                open_.pop_back();
                copies_.resize(std::min(copies_.size(), open_.size()));
            } else if (child.Id() != RFNodeID::StyleRule && !IsClosingBreak(child)) {
                DeepCopyContent(InnermostCopy(), child);
            }
        }
    }

    // The end of the cell ends the last line anyway.
    bool IsClosingBreak(const RFNode& node) const {
        return node.Id() == Html::Br && node.Parent() == &cell_ && IsLastContent(node) && IsRowBreak(node);
    }

    void StartLine() {
        budget_.Earn();
        lines_.push_back(CopyWithoutContent(cell_));
        copies_.assign(1, lines_.back().Get());
    }

    HtmlNode& InnermostCopy() {
        while (copies_.size() < open_.size()) {
            const RefPtr<HtmlNode> copy = CopyWithoutContent(*open_[copies_.size()]);
            copies_.back()->AppendChild(copy.Get());
            copies_.push_back(copy.Get());
        }
        return *copies_.back();
    }

    RefPtr<HtmlNode> CopyWithoutContent(const HtmlNode& element) {
        // The copies share their texts, but each line is read on its own later.
        constexpr size_t kCharactersPerPosition = 256;
        budget_.Reserve(2);
        for (const HtmlAttr& attribute : element.Attributes())
            budget_.Reserve(1 + attribute.value.Length() / kCharactersPerPosition);
        RefPtr<HtmlNode> copy = CopyElement(element);
        if (RFNode* rule = element.LastChild(); rule && rule->Id() == RFNodeID::StyleRule)
            DeepCopyContent(*copy, *rule);
        return copy;
    }

    HtmlTD& cell_;
    // Those still to come.
    std::span<HtmlNode* const> breaks_;
    GridBudget& budget_;
    NodeSet holders_;
    // The cell and the elements that the walk is in, and the copies that the current line has of them so far.
    std::vector<const HtmlNode*> open_;
    std::vector<HtmlNode*> copies_;
    Lines lines_;
};

// The lines keep the outer borders of the cell.
Lines SplitCellAtBreaks(HtmlTD& cell, std::span<HtmlNode* const> breaks, StyleEditor& styles, GridBudget& budget) {
    Lines lines = LineSplitter(cell, breaks, budget).Run();
    for (size_t index = 0; index < lines.size(); ++index)
        styles.OpenSides(*lines[index], {.top = index > 0, .bottom = index + 1 < lines.size()});
    return lines;
}

// Breaks inside the content stay line feeds.
Lines SpanCellOverBreaks(HtmlTD& cell, std::span<HtmlNode* const> breaks) {
    for (HtmlNode* br : breaks) {
        if (br->Parent() == &cell)
            MarkConsumed(*br);
    }
    const RefPtr<HtmlNode> copy = CopyElement(cell);
    for (RFNode& child : cell.Children())
        DeepCopyContent(*copy, child);
    return {copy};
}

}  // namespace

void CellBreaks::Note(HtmlNode& br) {
    if (!BelongsToCell(br, cell_) || DeclaresValue(cell_))
        return;
    if (!layout_)
        layout_ = ComputeBreakLayout(cell_);
    if (IsRowBreak(br) && (!IsLastContent(br) || layout_ == BreakLayout::Trailing))
        breaks_.push_back(&br);
}

std::unique_ptr<GtaGrid> CellBreaks::SplitCellByBreaks(const GtaCell& placed, StyleEditor& styles, GridBudget& budget) {
    const bool staysWhole = layout_ == BreakLayout::Leading || layout_ == BreakLayout::Trailing;
    const Lines lines =
        staysWhole ? SpanCellOverBreaks(cell_, breaks_) : SplitCellAtBreaks(cell_, breaks_, styles, budget);

    uint32_t rowsPerLine = staysWhole ? placed.rowSpan : 1;
    if (layout_ == BreakLayout::Trailing)
        rowsPerLine = std::max(rowsPerLine, Saturate<uint32_t>(breaks_.size()));

    auto grid = std::make_unique<GtaGrid>(GtaGrid{GridKind::Content, 1});
    grid->rows.resize(lines.size() * rowsPerLine);
    grid->cells.reserve(lines.size());
    for (const RefPtr<HtmlNode>& line : lines) {
        cell_.AppendChild(line.Get());
        const BodyCell area{
            .node = line.Get(), .row = static_cast<uint32_t>(grid->cells.size()), .rowSpan = rowsPerLine};
        grid->cells.push_back({area, placed.height, placed.width});
    }
    return grid;
}

}  // namespace layout
