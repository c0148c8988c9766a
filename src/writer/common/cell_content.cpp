#include "writer/common/cell_content.h"

#include "writer/common/elements.h"
#include "writer/common/escaping.h"
#include "writer/common/style_sheet.h"

namespace writer {

void WriteCellClass(HtmlNode& cell, const CellStyle& style) {
    cell.SetAttribute(Attr::Class, style.className);
    if (!style.sharedInlineStyle.IsEmpty())
        cell.SetAttribute(Attr::SharedDeclarations, style.sharedInlineStyle);
    else if (!style.inlineStyle.empty())
        AppendStyleRule(cell, style.inlineStyle);
    if (!style.scriptFontClass.IsEmpty())
        SetRun(AppendElement(cell, RFNodeID::Run), 0, style.scriptFontClass);
}

MarkupText::MarkupText(const WsString& rawText) : RFTextNode(EscapeCellText(rawText)), rawText_(rawText) {}

void AppendCellText(HtmlNode& cell, WsString text) {
    cell.AppendNew<RFTextNode>(std::move(text));
}

void AppendSoleCellText(HtmlNode& cell, const WsString& text, bool hasRuns) {
    bool isJoined = false;
    for (const RFNode& child : cell.Children())
        isJoined = isJoined || child.Id() == RFNodeID::Text || child.Id() == RFNodeID::Run;
    if (hasRuns || isJoined)
        AppendCellText(cell, text);
    else
        cell.AppendNew<MarkupText>(text);
}

void ReopenCell(HtmlNode& cell) {
    if (!cell.HasChildren())
        return;
    for (RFNode& child : cell.Children()) {
        if (const auto* markup = NodeCast<MarkupText>(&child)) {
            cell.InsertBefore(MakeRef<RFTextNode>(markup->RawText()).Get(), &child);
            cell.RemoveChild(&child);
        }
    }
}

void SetRun(HtmlNode& run, int32_t start, WsString fontClass) {
    SetNumber(run, kRunStart, start);
    run.SetAttribute(Attr::Class, std::move(fontClass));
}

void ReserveCellAttributes(HtmlNode& cell) {
    // Class, shared style, column, value, height and width.
    constexpr size_t kUsualAttributes = 6;
    cell.ReserveAttributes(kUsualAttributes);
}

}  // namespace writer
