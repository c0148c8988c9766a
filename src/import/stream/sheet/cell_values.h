#pragma once

#include "import/context/exec_token_ptr.h"
#include "import/stream/sheet/cell_content.h"

namespace stream {

// The cells of a streamed page all go to the book's first sheet.
inline constexpr int kCellSheet = 0;

// What decides the value of a cell that declares none.
enum class ValueRule {
    // An ordinary page: the cell is what its text would be if it were typed in.
    Recognise,
    // An Excel page: its number format decides.
    ByNumberFormat,
    // An Excel page whose table has x:str: it is text.
    Text,
};

// Finds the value and formula of each cell by the rules of the document road, and hands them to the host.
class CellValues {
public:
    CellValues(IKBookImporter& importer, CellFormats& formats) : importer_(importer), formats_(formats) {}

    // Answers the host's index of the format that the cell was given; nothing when the cell cannot be streamed.
    std::optional<int> Write(ov::CellPosition position, const Node& cell, CellContent& content, ValueRule rule);

private:
    struct Value {
        ExecTokenPtr token;
        KComPtr<IKTokenVector> formula;
        CellFormat* format;
    };

    Value Recognised(ov::CellPosition position, const Node& cell, const CellContent& content);
    std::optional<Value> Declared(ov::CellPosition position, const Node& cell, const CellContent& content,
                                  ValueRule rule);
    KComPtr<IKTokenVector> Compile(ov::CellPosition position, const char16_t* formula);
    WsString ValueOf(const AttrValue& attribute);

    IKBookImporter& importer_;
    CellFormats& formats_;
    WString scratch_;
};

}  // namespace stream
