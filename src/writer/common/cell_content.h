#pragma once

// Fills a td. Its text and its runs stay raw until the page is written.

#include <memory>
#include <optional>
#include <vector>

#include "import/dom/html_elements.h"
#include "import/dom/text_node.h"
#include "writer/common/format_css.h"

namespace writer {

// What one format gives to each of its cells.
struct CellStyle {
    WsString className;
    CssDeclarations inlineStyle;
    // The inline style as one text that all the cells share, when it can be; empty when each cell has its own. A
    // cell holds it in place of a style of its own, and the page gives it the cell's size.
    WsString sharedInlineStyle;
    // A style attribute cannot raise or lower text, so a font that does comes as a run over all of it.
    WsString scriptFontClass;
};

// A cell's text once it has been escaped.
class MarkupText final : public RFTextNode {
public:
    explicit MarkupText(const WsString& rawText);
};

// Keeps the sole texts of a page's cells in large blocks, which go all at once when the page goes: a text of its own
// for each cell would cost a block and its header each.
class CellTexts {
public:
    // A copy of the text that lasts as long as this.
    WStringView Keep(WStringView text);

private:
    static constexpr size_t kBlockUnits = 16384;

    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    char16_t* next_ = nullptr;
    size_t room_ = 0;
};

// A td of a sheet's table. Most cells hold one text without runs: it stays here, raw, and takes no node of its own
// unless the cell is filled once more or a link comes around it. The text is kept by the page's CellTexts.
class SheetCell final : public HtmlTD {
public:
    std::optional<WStringView> SoleText() const {
        return hasSoleText_ ? std::optional(WStringView(soleText_, soleLength_)) : std::nullopt;
    }
    // The text's length must fit in 32 bits.
    void SetSoleText(WStringView keptText) {
        soleText_ = keptText.data();
        soleLength_ = static_cast<uint32_t>(keptText.size());
        hasSoleText_ = true;
    }
    std::optional<WsString> TakeSoleText() {
        const std::optional<WStringView> text = SoleText();
        hasSoleText_ = false;
        return text ? std::optional<WsString>(*text) : std::nullopt;
    }

    // The cell's place among its table's columns once it has been given a value or a format; -1 before.
    int32_t Column() const { return column_; }
    void SetColumn(int32_t column) { column_ = column; }

    // The cell's height and width in pixels, as the write-time pass gives them, written after its attributes; empty
    // until then.
    const WsString& Height() const { return height_; }
    const WsString& Width() const { return width_; }
    void SetSize(Attr id, const WsString& pixels) { (id == Attr::Height ? height_ : width_) = pixels; }

    // The attribute that first gave the cell a value, which is written after the attributes that the cell had by then:
    // its id, or Attr::None for none, and its text, kept by the page's CellTexts.
    Attr ValueId() const { return valueId_; }
    WStringView ValueText() const { return {valueText_, valueLength_}; }
    size_t ValuePlace() const { return valuePlace_; }
    // The text's length must fit in 32 bits.
    void SetValue(Attr id, WStringView keptText, size_t place) {
        valueId_ = id;
        valueText_ = keptText.data();
        valueLength_ = static_cast<uint32_t>(keptText.size());
        valuePlace_ = static_cast<uint32_t>(place);
    }

    // The declarations that the cell shares with the others of its format; empty when it has none.
    const WsString& SharedStyle() const { return sharedStyle_; }
    void SetSharedStyle(WsString declarations) { sharedStyle_ = std::move(declarations); }

private:
    const char16_t* valueText_ = nullptr;
    uint32_t valueLength_ = 0;
    uint32_t valuePlace_ = 0;
    Attr valueId_ = Attr::None;
    WsString height_;
    WsString width_;
    WsString sharedStyle_;
    const char16_t* soleText_ = nullptr;
    uint32_t soleLength_ = 0;
    int32_t column_ = -1;
    bool hasSoleText_ = false;
};

// The node as a text. Cells hold the most of them, so their class is tried before the class tree is searched.
inline const RFTextNode* AsText(const RFNode* node) {
    if (node && &typeid(*node) == &typeid(MarkupText))
        return static_cast<const MarkupText*>(node);
    return NodeCast<RFTextNode>(node);
}

void WriteCellClass(HtmlNode& cell, const CellStyle& style);
// The text stays raw until the page is written, as runs count their places in it.
void AppendCellText(HtmlNode& cell, WsString text);
// Keeps the text in a sheet's cell when nothing can be joined to it: it has no runs, and the cell has no other text.
void AppendSoleCellText(HtmlNode& cell, WStringView text, bool hasRuns, CellTexts& texts);
// Gives the sole text of a cell that is filled once more a node, so that all its texts and runs are joined as one.
void ReopenCell(HtmlNode& cell);
// Gives the sole text a node at the front of the cell, where it would have been, for what moves the cell's content.
void PlaceSoleText(HtmlNode& cell);
void SetRun(HtmlNode& run, int32_t start, WsString fontClass);

// Makes room at once for the attributes that a filled cell has by the time it is written, when its value is an
// attribute. A sheet's cell that holds its value and sizes itself has at most its class, which needs no more room.
void ReserveCellAttributes(HtmlNode& cell);
// The declarations that a cell shares with the others of its format, in place of a style of its own; null when it
// has none.
const WsString* SharedDeclarationsOf(const HtmlNode& cell);
void RemoveSharedDeclarations(HtmlNode& cell);
// Gives a cell the attribute of its value. A sheet's cell holds the first itself, and the same attribute again in its
// place; the text lasts as long as the call.
void SetCellValue(HtmlNode& cell, Attr id, WStringView text, CellTexts& texts);
// Gives a cell its height or width in pixels. A sheet's cell holds its sizes itself, and never as attributes.
void SetCellSize(HtmlNode& cell, Attr id, const WsString& pixels);
// The height or width in pixels that the cell was given; null for none.
const WsString* CellSize(const HtmlNode& cell, Attr id);
// Notes the column of a sheet's cell for the write-time pass.
void SetCellColumn(HtmlNode& cell, int32_t column);
// The column of a sheet's cell, if it has been given one; -1 for any other.
int32_t CellColumn(const HtmlNode& cell);

constexpr WStringView BooleanText(bool value) {
    return value ? u"TRUE" : u"FALSE";
}

}  // namespace writer
