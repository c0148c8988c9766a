#include "import/layout/grid/loose_content.h"

namespace layout {
namespace {

// The page does not tell whether an unknown element is a block. One with structure in it is taken for one.
bool ActsAsBlock(const RFNode& node) {
    if (IsBlock(node.Id()))
        return true;
    for (const RFNode& child : node.Children()) {
        if (IsBlock(child.Id()) || (child.Id() == RFNodeID::None && node.Id() == RFNodeID::None))
            return true;
    }
    return false;
}

// The td that the top left corner of the block shows, if it is one.
RFNode* FirstCellTd(const FlowBlock& block) {
    if (!block.nested)
        return nullptr;
    for (const GtaCell& cell : block.nested->cells) {
        if (cell.row == 0 && cell.column == 0)
            return cell.node && cell.node->Id() == Html::Td ? cell.node : nullptr;
    }
    return nullptr;
}

class Gatherer {
public:
    Gatherer(std::vector<FlowBlock> blocks, RFNode& container, GridKind kind, const NodeSet& placedElsewhere)
        : blocks_(std::move(blocks)), container_(container), kind_(kind), placedElsewhere_(placedElsewhere) {
        for (const FlowBlock& block : blocks_)
            AddAncestors(holders_, *block.source, container);
        for (const RFNode* node : placedElsewhere)
            AddAncestors(holders_, *node, container);
    }

    std::vector<FlowBlock> Run() {
        rows_.reserve(blocks_.size());
        GatherChildren(container_, /*isShown=*/true);
        AppendToFirstCellTd();
        return std::move(rows_);
    }

private:
    bool IsNextBlock(const RFNode& node) const { return next_ < blocks_.size() && blocks_[next_].source == &node; }

    void GatherChildren(RFNode& parent, bool isShown) {
        for (RFNode& child : parent.Children()) {
            if (IsNextBlock(child) || placedElsewhere_.contains(&child)) {
                EndRun();
                while (IsNextBlock(child))
                    rows_.push_back(std::move(blocks_[next_++]));
            } else if (holders_.contains(&child)) {
                EndRun();
                GatherChildren(child, isShown && !IsForeign(child.Id()));
            } else if (isShown) {
                GatherLoose(child, parent);
            }
        }
        EndRun();
    }

    void GatherLoose(RFNode& node, const RFNode& parent) {
        const bool isInCell = kind_ == GridKind::Content && &parent == &container_;
        if (isInCell && IsInlineContent(node)) {
            EndRun();
            rows_.push_back({&node});
        } else if (isInCell && IsVmlElement(node.Id())) {
            drawings_.push_back(&node);
        } else if (!CanShowText(node) || IsLeftOfSection(node, parent)) {
            return;
        } else if (ActsAsBlock(node)) {
            EndRun();
            GatherChildren(node, /*isShown=*/true);
        } else {
            // Nothing between two unknown elements keeps their words apart, unless they are blocks.
            if (node.Id() == RFNodeID::None && !run_.empty() && run_.back()->Id() == RFNodeID::None)
                EndRun();
            run_.push_back(&node);
        }
    }

    // The parser lets no text stand between the rows and cells of a table. What is there is left of a skipped section.
    bool IsLeftOfSection(const RFNode& node, const RFNode& parent) const {
        return container_.Id() == Html::Table && node.Id() == RFNodeID::Text && IsTablePart(parent.Id());
    }

    void EndRun() {
        if (std::ranges::any_of(run_, [](const RFNode* node) { return HasVisibleText(*node); }))
            rows_.push_back({&WrapRun()});
        run_.clear();
    }

    // The span takes the style of the parent, which is how its text looks on the page.
    RFNode& WrapRun() {
        std::span<RFNode*> nodes = run_;
        while (nodes.front()->Id() == Html::Br)
            nodes = nodes.subspan(1);
        while (nodes.back()->Id() == Html::Br)
            nodes = nodes.first(nodes.size() - 1);

        RFNode& parent = *nodes.front()->Parent();
        const RefPtr<HtmlNode> span = MakeRef<HtmlNode>(Html::Span);
        if (const auto* element = NodeCast<HtmlNode>(&parent))
            span->SetStyle(element->GetStyle());
        parent.InsertBefore(span.Get(), nodes.front());
        for (RFNode* node : nodes)
            span->AppendChild(node);
        return *span;
    }

    // A drawing is placed from the corner of its cell, which is now that of the first row.
    void AppendToFirstCellTd() {
        if (drawings_.empty() || rows_.empty())
            return;
        if (RFNode* td = FirstCellTd(rows_.front())) {
            for (RFNode* drawing : drawings_)
                td->AppendChild(drawing);
        }
    }

    std::vector<FlowBlock> blocks_;
    size_t next_ = 0;
    RFNode& container_;
    GridKind kind_;
    const NodeSet& placedElsewhere_;
    // The nodes that have something placed inside them.
    NodeSet holders_;
    // Loose inline siblings that wait for their row.
    std::vector<RFNode*> run_;
    std::vector<RFNode*> drawings_;
    std::vector<FlowBlock> rows_;
};

}  // namespace

std::vector<FlowBlock> WithLooseContent(std::vector<FlowBlock> blocks, RFNode& container, GridKind kind,
                                        const NodeSet& placedElsewhere) {
    return Gatherer(std::move(blocks), container, kind, placedElsewhere).Run();
}

}  // namespace layout
