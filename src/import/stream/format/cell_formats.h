#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "import/actions/spreadsheet/body/node_formats.h"
#include "import/book/book_writer.h"
#include "import/layout/style_editor.h"
#include "import/stream/format/element_style.h"
#include "nvo/number_format.h"

namespace stream {

// One format of the book's model, as the host sees it.
struct CellFormat {
    SsXfIndex model = kSsNoXf;
    XfRecord record;
    // Of the number format; nothing for one that the runtime cannot read.
    std::optional<ov::NumberCategory> category;
    // The number format is one text section.
    bool isText = false;
    // Until a row or a cell has the format, the host does not know it.
    int hostIndex = ov::kNoFormat;
    // What it becomes for text that implies no number format, and for such a number.
    CellFormat* general[2] = {};
    CellFormat* wrapping = nullptr;
    // The font of a run that has the format, once it is asked for.
    std::optional<XfFont> runFont;
};

// Works out the formats of rows, cells and runs with the formats of the document's nodes (spreadsheet::NodeFormats), in
// the model made of the page's head, and hands each new one to the host once.
class CellFormats {
public:
    // From the head on, the formats go into its model and to the host through its writer. Both stay the caller's.
    void UseModel(SsBook& book, KSsBookWriter& writer);

    // The format of a cell, or of the text inside an inline element of a cell.
    CellFormat& Of(ElementStyle& element) { return element.format ? *element.format : Compute(element); }

    // The format that a cell takes in a row of more than two cells, on a page without the Excel namespace.
    CellFormat& Wrapping(CellFormat& format);
    // The format with a number format that the host's recogniser has found (null for none), unless its own already says
    // enough.
    CellFormat& WithImpliedNumberFormat(CellFormat& format, const char16_t* implied, bool isNumber) {
        CellFormat* known = implied ? nullptr : format.general[isNumber];
        return known ? *known : ImpliedVariantOf(format, implied, isNumber);
    }
    // Without the left or the right edge, for the columns of a box that text runs over.
    CellFormat& WithoutVerticalEdges(CellFormat& format, bool left, bool right);
    // That of the named style of a row's or column's class; null for none.
    CellFormat* OfClass(WStringView className);

    // A cell asked for a standard colour whose entry a new colour of the page has taken before; read with the whole
    // page, that colour would have kept its entry.
    bool HasLostColor() const { return hasLostColor_; }
    // The cells brought new colours, which the palette that the host has lacks.
    bool PaletteChanged() const;

    // The format of text outside any formatted element.
    CellFormat& None() { return OfModel(kSsNoXf); }

    int HostIndexOf(CellFormat& format);
    // The font of a run that has the format, what the format leaves open filled in as the host does it for a cell.
    // Null is the font of "Normal".
    const XfFont& RunFont(CellFormat* format) const;

private:
    CellFormat& Compute(ElementStyle& element);
    CellFormat& ImpliedVariantOf(CellFormat& format, const char16_t* implied, bool isNumber);
    void EditCellStyle(const ElementStyle& cell);
    CellFormat& OfModel(SsXfIndex index);
    void NoteColors(const cssengine::Attribute& style);

    SsBook* book_ = nullptr;
    KSsBookWriter* writer_ = nullptr;
    std::unique_ptr<spreadsheet::NodeFormats> nodeFormats_;
    layout::StyleEditor editor_;
    std::map<SsXfIndex, CellFormat> byModel_;
    // By whether the cell is a number, the format and the implied number format.
    std::unordered_map<std::u16string, CellFormat*> implied_;
    std::u16string impliedKey_;
    std::map<SsXfIndex, CellFormat*> wrapping_;
    std::vector<COLORREF> palette_;
    bool hasLostColor_ = false;
    // The tables whose own border attribute has been laid onto their style.
    std::vector<RefPtr<HtmlNode>> editedTables_;
};

}  // namespace stream
