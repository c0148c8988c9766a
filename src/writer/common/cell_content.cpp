/*
 * Fills cells in one of two ways: a SheetCell holds its text, value, sizes and shared style in its
 * own fields, while any other node gets child nodes and attributes. The setters fall back to nodes
 * or attributes when the fields cannot serve, so the getters and removers here look in both places
 * where both can be in use. Texts held in fields point into CellTexts, which must outlive the
 * cells' use of them.
 */
#include "writer/common/cell_content.h"

#include "writer/common/elements.h"
#include "writer/common/escaping.h"
#include "writer/common/style_sheet.h"

namespace writer {

void WriteCellClass(HtmlNode& cell, const CellStyle& style) {
    cell.SetAttribute(Attr::Class, style.className);
    // The shared text wins over the inline style, so a cell gets one or the other and never both.
    if (auto* sheetCell = NodeCast<SheetCell>(&cell); sheetCell && !style.sharedInlineStyle.IsEmpty())
        sheetCell->SetSharedStyle(style.sharedInlineStyle);
    else if (!style.sharedInlineStyle.IsEmpty())
        cell.SetAttribute(Attr::SharedDeclarations, style.sharedInlineStyle);
    else if (!style.inlineStyle.empty())
        AppendStyleRule(cell, style.inlineStyle);
    // The run starts at 0 so that it covers the text from its first character.
    if (!style.scriptFontClass.IsEmpty())
        SetRun(AppendElement(cell, RFNodeID::Run), 0, style.scriptFontClass);
}

MarkupText::MarkupText(const WsString& rawText) : RFTextNode(EscapeCellText(rawText)) {}

void AppendCellText(HtmlNode& cell, WsString text) {
    cell.AppendNew<RFTextNode>(std::move(text));
}

WStringView CellTexts::Keep(WStringView text) {
    // A text that fits goes into the current block whatever its length. With 3000 units left, a
    // text of 5000 gets its own block and the 3000 stay usable; one of 4000 starts a new block and
    // the 3000 are given up. Blocks are neither moved nor freed while this lives, so earlier views
    // stay valid.
    if (text.size() > room_) {
        // A long text has a block of its own, and leaves the room of the last block for those that follow.
        if (text.size() > kBlockUnits / 4) {
            blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(text.size()));
            return {blocks_.back().get(), text.copy(blocks_.back().get(), text.size())};
        }
        blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(kBlockUnits));
        next_ = blocks_.back().get();
        room_ = kBlockUnits;
    }
    const WStringView kept(next_, text.copy(next_, text.size()));
    next_ += text.size();
    room_ -= text.size();
    return kept;
}

void AppendSoleCellText(HtmlNode& cell, WStringView text, bool hasRuns, CellTexts& texts) {
    bool isJoined = false;
    // A run counts as well as a text, so a cell that WriteCellClass gave a script font gets a text
    // node.
    for (const RFNode& child : cell.Children())
        isJoined = isJoined || child.Id() == RFNodeID::Text || child.Id() == RFNodeID::Run;
    auto* sheetCell = NodeCast<SheetCell>(&cell);
    if (hasRuns || isJoined || !sheetCell || sheetCell->SoleText() || text.size() > UINT32_MAX)
        AppendCellText(cell, WsString(text));
    else
        sheetCell->SetSoleText(texts.Keep(text));
}

void ReopenCell(HtmlNode& cell) {
    auto* sheetCell = NodeCast<SheetCell>(&cell);
    // TakeSoleText also clears the field, so the text is not held twice and a second call does
    // nothing.
    if (std::optional<WsString> text = sheetCell ? sheetCell->TakeSoleText() : std::nullopt)
        AppendCellText(cell, *std::move(text));
}

void PlaceSoleText(HtmlNode& cell) {
    auto* sheetCell = NodeCast<SheetCell>(&cell);
    // The text is escaped here, as MarkupText, so it must not be escaped again.
    if (std::optional<WsString> text = sheetCell ? sheetCell->TakeSoleText() : std::nullopt)
        cell.InsertBefore(MakeRef<MarkupText>(*text).Get(), cell.FirstChild());
}

void SetRun(HtmlNode& run, int32_t start, WsString fontClass) {
    SetNumber(run, kRunStart, start);
    run.SetAttribute(Attr::Class, std::move(fontClass));
}

void ReserveCellAttributes(HtmlNode& cell) {
    // The class and the value.
    constexpr size_t kUsualAttributes = 2;
    cell.ReserveAttributes(kUsualAttributes);
}

const WsString* SharedDeclarationsOf(const HtmlNode& cell) {
    if (const auto* sheetCell = NodeCast<SheetCell>(&cell); sheetCell && !sheetCell->SharedStyle().IsEmpty())
        return &sheetCell->SharedStyle();
    const HtmlAttr* attribute = cell.GetAttribute(Attr::SharedDeclarations);
    return attribute ? &attribute->value : nullptr;
}

void RemoveSharedDeclarations(HtmlNode& cell) {
    // Both places are cleared, since SharedDeclarationsOf would otherwise still find the one that
    // is left.
    if (auto* sheetCell = NodeCast<SheetCell>(&cell))
        sheetCell->SetSharedStyle({});
    cell.RemoveAttribute(Attr::SharedDeclarations);
}

void SetCellValue(HtmlNode& cell, Attr id, WStringView text, CellTexts& texts) {
    auto* sheetCell = NodeCast<SheetCell>(&cell);
    const bool fits = text.size() <= UINT32_MAX && cell.Attributes().size() <= UINT32_MAX;
    // The field is used for the first value, unless the cell already has that attribute, which
    // would then stand twice, and for the same id again. A cell with only a class gets place 1;
    // setting the same id later replaces the text but keeps place 1, however many attributes have
    // been added since. A second, different id becomes an ordinary attribute.
    if (sheetCell && fits && (sheetCell->ValueId() == Attr::None ? !cell.GetAttribute(id) : sheetCell->ValueId() == id))
        sheetCell->SetValue(id, texts.Keep(text),
                            sheetCell->ValueId() == Attr::None ? cell.Attributes().size() : sheetCell->ValuePlace());
    else
        cell.SetAttribute(id, text);
}

void SetCellSize(HtmlNode& cell, Attr id, const WsString& pixels) {
    if (auto* sheetCell = NodeCast<SheetCell>(&cell))
        sheetCell->SetSize(id, pixels);
    else
        cell.SetAttribute(id, pixels);
}

const WsString* CellSize(const HtmlNode& cell, Attr id) {
    if (const auto* sheetCell = NodeCast<SheetCell>(&cell)) {
        // Any id but Height reads the width, as in SetSize.
        const WsString& size = id == Attr::Height ? sheetCell->Height() : sheetCell->Width();
        return size.IsEmpty() ? nullptr : &size;
    }
    const HtmlAttr* attribute = cell.GetAttribute(id);
    return attribute ? &attribute->value : nullptr;
}

void SetCellColumn(HtmlNode& cell, int32_t column) {
    if (auto* sheetCell = NodeCast<SheetCell>(&cell))
        sheetCell->SetColumn(column);
}

int32_t CellColumn(const HtmlNode& cell) {
    const auto* sheetCell = NodeCast<SheetCell>(&cell);
    return sheetCell ? sheetCell->Column() : -1;
}

}  // namespace writer
