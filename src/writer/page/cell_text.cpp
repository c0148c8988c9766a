/*
 * Replaces the raw text of a cell with markup text, cut into spans by its formatting runs.
 * ConvertCellText takes the raw texts and the runs out of the cell, joins the texts, and appends
 * the result behind the children that remain. Markup text already there is left alone, so a second
 * call changes nothing.
 */
#include "writer/page/cell_text.h"

#include "writer/common/cell_content.h"
#include "writer/common/elements.h"

namespace writer {
namespace {

struct Run {
    size_t start;
    WsString className;
};

// The runs in the order of the text. Of two that start together, the later one holds.
std::vector<Run> SortedRuns(const HtmlNode& cell) {
    std::vector<Run> runs;
    for (const RFNode& child : cell.Children()) {
        if (const auto* run = child.Id() == RFNodeID::Run ? NodeCast<HtmlNode>(&child) : nullptr)
            runs.push_back({Saturate<size_t>(GetNumber(*run, kRunStart)), run->AttributeText(Attr::Class)});
    }
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.start < b.start; });
    return runs;
}

// The nearest place at which the text can be cut: not past its end, nor between the halves of a surrogate pair.
size_t CutPosition(WStringView text, size_t position) {
    if (position >= text.size())
        return text.size();
    // With a pair at 4 and 5, a cut at 5 moves back to 4, so the whole character goes to the later
    // piece.
    const bool isSecondHalf = text[position] >= 0xDC00 && text[position] <= 0xDFFF;
    return isSecondHalf && position > 0 ? position - 1 : position;
}

WsString MakeSubString(WStringView text, size_t start, size_t end) {
    start = CutPosition(text, start);
    return text.substr(start, CutPosition(text, end) - start);
}

// Needs at least one run. For a text of 10 with runs at 3 and 6, the pieces are 0 to 3 without a
// span, then 3 to 6 and 6 to 10 in spans. Runs that start past the end are dropped.
void AppendRichText(HtmlNode& cell, WStringView text, const std::vector<Run>& runs) {
    cell.AppendNew<MarkupText>(MakeSubString(text, 0, runs.front().start));
    for (size_t i = 0; i < runs.size() && runs[i].start <= text.size(); ++i) {
        const size_t end = i + 1 < runs.size() ? runs[i + 1].start : text.size();
        HtmlNode& span = AppendElement(cell, Html::Span);
        if (!runs[i].className.IsEmpty())
            span.SetAttribute(Attr::Class, runs[i].className);
        span.AppendNew<MarkupText>(MakeSubString(text, runs[i].start, end));
    }
}

bool IsRawText(const RFNode& node) {
    return node.Id() == RFNodeID::Text && !NodeCast<MarkupText>(&node);
}

}  // namespace

void ConvertCellText(HtmlNode& cell) {
    const std::vector<Run> runs = SortedRuns(cell);
    WsString text;
    bool hasText = false;
    for (RFNode& child : cell.Children()) {
        if (IsRawText(child)) {
            const WsString& piece = AsText(&child)->GetText();
            if (std::exchange(hasText, true))
                text += piece;
            else
                text = piece;
        } else if (child.Id() != RFNodeID::Run) {
            continue;
        }
        cell.RemoveChild(&child);
    }

    // The runs have been removed by now all the same: without text they have nothing to format.
    if (!hasText)
        return;
    if (runs.empty())
        cell.AppendNew<MarkupText>(text);
    else
        AppendRichText(cell, text, runs);
}

}  // namespace writer
