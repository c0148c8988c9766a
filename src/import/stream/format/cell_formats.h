#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "frame/base/text/text_map.h"
#include "import/stream/format/element_style.h"
#include "nvo/number_format.h"
#include "ov/importer.h"

namespace stream {

// One distinct format of the page.
struct CellFormat {
    XfRecord record;
    // Of the number format; nothing for one that the runtime cannot read.
    std::optional<ov::NumberCategory> category;
    // The number format is one text section.
    bool isText = false;
    // Until a row or a cell has the format, the host does not know it.
    int hostIndex = ov::kNoFormat;
    // What the format becomes under each number format that a cell's text has implied.
    std::vector<std::pair<const char16_t*, CellFormat*>> variants;
};

// Works out the formats of rows, cells and runs, and hands each distinct one to the host once.
class CellFormats {
public:
    CellFormats(IKBookImporter& importer, IKBook& book);

    // Gives the host the default palette and the "Normal" style, on which all other formats are based.
    void WriteDefaults();

    // The format of a row, of a cell, or of the text inside an inline element of a cell.
    CellFormat& Of(ElementStyle& element) { return element.format ? *element.format : Compute(element); }

    // The format with a number format that the host's recogniser has found, unless its own already contains that.
    CellFormat& WithImpliedNumberFormat(CellFormat& format, const char16_t* implied);

    int HostIndexOf(CellFormat& format);

private:
    CellFormat& Compute(ElementStyle& element);
    CellFormat& OfBox(const ElementStyle& element);
    CellFormat& OfInline(const ElementStyle& element);
    CellFormat& Intern(const XfRecord& record);

    // The engine shares equal styles, so their addresses tell them apart; the element keeps both alive.
    using BoxKey = std::tuple<RFNodeID, const cssengine::Attribute*, const cssengine::Attribute*>;
    struct Box {
        RefPtr<const ElementStyle> element;
        CellFormat* format;
    };

    IKBookImporter& importer_;
    IKBook& book_;
    XfRecord blank_;
    TextMap<CellFormat, std::string> distinct_;
    std::map<BoxKey, Box> boxes_;
};

}  // namespace stream
