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

MarkupText::MarkupText(const WsString& rawText) : RFTextNode(EscapeCellText(rawText)) {}

void AppendCellText(HtmlNode& cell, WsString text) {
    cell.AppendNew<RFTextNode>(std::move(text));
}

void AppendSoleCellText(HtmlNode& cell, const WsString& text, bool hasRuns) {
    bool isJoined = false;
    for (const RFNode& child : cell.Children())
        isJoined = isJoined || child.Id() == RFNodeID::Text || child.Id() == RFNodeID::Run;
    auto* sheetCell = NodeCast<SheetCell>(&cell);
    if (hasRuns || isJoined || !sheetCell || sheetCell->SoleText())
        AppendCellText(cell, text);
    else
        sheetCell->SetSoleText(text);
}

void ReopenCell(HtmlNode& cell) {
    auto* sheetCell = NodeCast<SheetCell>(&cell);
    if (std::optional<WsString> text = sheetCell ? sheetCell->TakeSoleText() : std::nullopt)
        AppendCellText(cell, *std::move(text));
}

void PlaceSoleText(HtmlNode& cell) {
    auto* sheetCell = NodeCast<SheetCell>(&cell);
    if (std::optional<WsString> text = sheetCell ? sheetCell->TakeSoleText() : std::nullopt)
        cell.InsertBefore(MakeRef<MarkupText>(*text).Get(), cell.FirstChild());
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
