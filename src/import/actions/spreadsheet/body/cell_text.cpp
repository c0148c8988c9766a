#include "import/actions/spreadsheet/body/cell_text.h"

#include <algorithm>
#include <utility>

#include "css/attribute.h"
#include "import/actions/spreadsheet/action_nodes.h"
#include "import/layout/node_classes.h"

namespace spreadsheet {
namespace {

// Not part of it: a nested table, which has cells of its own, islands and drawings, and the readings above ruby text.
bool IsPartOfCellText(RFNodeID id) {
    if (id >= RFNodeID::Xml)
        return id == RFNodeID::ChsDate || IsSection(id);
    return id != RFNodeID::Comment && id != RFNodeID::StyleRule && id != Html::Table && id != Html::Rt &&
           id != Html::Rp;
}

bool IsSpaceRun(const RFNode* node) {
    const HtmlNode* span = node && node->Id() == Html::Span ? NodeCast<HtmlNode>(node) : nullptr;
    return cells::IsSpaceRun(span != nullptr, span && span->GetStyle() && span->GetStyle()->GetMsoSpacerun());
}

bool HasVisibleCharacter(WStringView text) {
    return std::ranges::any_of(text, [](char16_t c) { return !IsSpace(c) && c != kNoBreakSpace; });
}

// The only text among the children of an element whose other children are all style rules: the shape of most cells.
const RFTextNode* SoleText(RFNode& element) {
    RFNode* text = nullptr;
    for (RFNode& child : element.Children()) {
        if (child.Id() == RFNodeID::Text && !text)
            text = &child;
        else if (child.Id() != RFNodeID::StyleRule)
            return nullptr;
    }
    return text ? &Expect<RFTextNode>(text) : nullptr;
}

}  // namespace

void CellText::Collect(RFNode& content) {
    text_.clear();
    runs_.clear();
    atEdgeOfBlock_ = false;
    onlyPiece_ = nullptr;
    const SsXfIndex around = formats_.XfBeyondParent(content);
    // Such a cell's text is shared as it is, in the format of the cell or of what is around it.
    if (const RFTextNode* text = SoleText(content); text && !IsSpaceRun(&content)) {
        const SsXfIndex own = formats_.XfOfNode(content, around);
        if (const SsXfIndex format = own == kSsNoXf ? around : own; format != kSsNoXf)
            runs_.push_back({0, format});
        onlyPiece_ = &text->GetText();
        return;
    }
    CollectCellText(content, content.Id() == RFNodeID::Text ? formats_.XfOfNode(content, around) : around);
}

std::span<const SsRun> CellText::RunsAfterFirst(size_t textLength) const {
    const auto first = runs_.begin() + 1;
    return {first, std::find_if(first, runs_.end(), [&](const SsRun& run) { return run.start >= textLength; })};
}

void CellText::CollectCellText(RFNode& node, SsXfIndex enclosingFormat) {
    if (node.Id() == RFNodeID::Text) {
        StartRun(enclosingFormat);
        return AppendText(Expect<RFTextNode>(&node));
    }
    if (node.Id() == Html::Br) {
        // The layout marks the breaks that became rows.
        if (!IsConsumed(Expect<HtmlNode>(&node))) {
            Unshare();
            text_ += u'\n';
        }
        return;
    }

    const SsXfIndex format = formats_.XfOfNode(node, enclosingFormat);
    StartRun(format);
    const bool isBlock = layout::IsBlock(node.Id());
    atEdgeOfBlock_ |= isBlock && Length() != 0;
    const SsXfIndex childFormat = format == kSsNoXf ? enclosingFormat : format;
    for (RFNode& child : node.Children()) {
        // Most cells hold one text, which needs no call of its own.
        if (child.Id() == RFNodeID::Text) {
            StartRun(childFormat);
            AppendText(Expect<RFTextNode>(&child));
        } else if (IsPartOfCellText(child.Id())) {
            CollectCellText(child, childFormat);
        }
    }
    atEdgeOfBlock_ |= isBlock && Length() != 0;
}

void CellText::AppendText(const RFTextNode& node) {
    // The words and numbers of two paragraphs must not run together.
    if (atEdgeOfBlock_ && HasVisibleCharacter(node.GetText())) {
        Unshare();
        if (text_.back() != u'\n')
            text_ += u'\n';
        atEdgeOfBlock_ = false;
    }

    const bool isSpaceRun = IsSpaceRun(node.Parent());
    if (Length() == 0 && !isSpaceRun) {
        onlyPiece_ = &node.GetText();
        return;
    }
    Unshare();
    const size_t start = text_.size();
    text_ += node.GetText().View();
    if (isSpaceRun)
        cells::SpacesOfSpaceRun(text_, start);
}

void CellText::Unshare() {
    if (onlyPiece_)
        text_ = std::exchange(onlyPiece_, nullptr)->View();
}

}  // namespace spreadsheet
