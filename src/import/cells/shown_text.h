#pragma once

// The value of a cell that a page gives only as the text that its number format showed.

#include <memory>
#include <optional>
#include <unordered_map>

#include "base/text/text.h"
#include "import/dom/body_grid.h"
#include "import/model/records/ss_cell.h"
#include "nvo/number_format.h"

namespace cssengine {
class Attribute;
}

namespace shown_text {

// The characters that the page's workbook showed between the whole part and the decimals of a number, and between its
// groups of thousands.
struct DisplayedSeparators {
    char16_t decimal = u'.';
    char16_t thousands = u',';

    // From the texts of a page's style, quoted and escaped as CSS writes them; an empty or odd text keeps the default.
    static DisplayedSeparators FromStyle(WStringView decimal, WStringView thousands);

    bool operator==(const DisplayedSeparators&) const = default;
};

// Those that the computed style of a table sets; the defaults for none.
DisplayedSeparators SeparatorsOfTable(const cssengine::Attribute* style);

// Whether the text of a cell under a format of this category is read back: every category but the text format's.
bool ReadsShownText(ov::NumberCategory category);

// What a cell's text shows, as a value of the model: a number and its shortest text, a boolean and "TRUE" or
// "FALSE", or an error and its code.
struct ShownValue {
    SsValueKind kind = SsValueKind::Number;
    WString text;
};

// Whether a page, given as text or bytes, declares the value of any cell with an attribute of its own. A page that
// declares none was saved with its shown text alone.
bool DeclaresCellValues(std::string_view page);
// The same of the cells of a laid-out body.
bool DeclaresCellValues(const BodyCells& cells);

// Reads cell texts back into the values that show them. A page has few formats and many cells, so what depends on a
// format alone is kept.
class ShownTextReader {
public:
    ShownTextReader();
    ~ShownTextReader();
    ShownTextReader(const ShownTextReader&) = delete;
    ShownTextReader& operator=(const ShownTextReader&) = delete;

    // The value that the number format shows as the text, white space, fill and padding aside, with the page's
    // separators; nothing when no value shows as it. An error literal is the error and TRUE or FALSE the boolean, as
    // a spreadsheet shows them under any format; under General, a number must be written as General writes numbers.
    std::optional<ShownValue> Read(WStringView text, WStringView numberFormat, DisplayedSeparators separators);

    struct Format;

private:
    const Format& FormatOf(WStringView numberFormat);
    std::optional<double> ReadNumber(const Format& format, WStringView text, DisplayedSeparators separators);

    std::unordered_map<WString, std::unique_ptr<Format>, TextHash, TextEqual> formats_;
    WString shown_;
};

}  // namespace shown_text
