#pragma once

// Widths and heights in twips, from the many ways in which a page states them.

#include <array>
#include <optional>

#include "css/attribute.h"
#include "import/dom/body_grid.h"
#include "import/dom/html_node.h"

namespace layout {

// Twips, or a percentage.
struct Size {
    int32_t value = kNoGridSize;
    bool isPercent = false;

    // A percentage that is still unresolved says nothing about a row or column.
    int32_t Twips() const { return isPercent ? kNoGridSize : value; }
    bool operator==(const Size&) const = default;
};

// Keeps the larger size; twips beat a percentage.
void MergeSize(Size& size, Size other);
// The same for a CSS length of a row or column, in which a relative unit counts as one line.
void MergeCssSize(Size& size, cssengine::Length length);

// Pixels or a percentage. Any other text gives no value.
Size ParseSizeAttribute(WStringView text);

// The sizes that an element states. The computed style wins over the attribute. A hidden col has a width of 0, a
// hidden tr a height of 0.
std::optional<Size> BoxWidth(const HtmlNode& element);
std::optional<Size> BoxHeight(const HtmlNode& element);

// The width and height of an element's style record.
struct CssSizes {
    cssengine::Length width;
    cssengine::Length height;
};

// The cells of a table ask a few style records for their sizes over and over, so the records that asked last keep
// their answers. Each is held, so that its address stays its own.
class StyleSizes {
public:
    CssSizes Of(const HtmlNode& element);

private:
    struct Recent {
        RefPtr<cssengine::Attribute> style;
        CssSizes sizes;
    };

    std::array<Recent, 64> recent_{};
};

// The attributes that the layout of a table cell reads, found in one pass over its list: a page has many cells.
// The pointers last until an attribute is added to the cell.
struct CellAttributes {
    const HtmlAttr* style = nullptr;
    const HtmlAttr* width = nullptr;
    const HtmlAttr* height = nullptr;

    static CellAttributes Of(const HtmlNode& cell);
};

// BoxWidth for an element whose style gives this width.
std::optional<Size> BoxWidth(const HtmlNode& element, const cssengine::Length& computed);
// The same for a cell whose "width" attribute is `stated`, or that has none.
std::optional<Size> BoxWidth(const HtmlNode& cell, const cssengine::Length& computed, const HtmlAttr* stated);

// What a tr passes on to its cells.
struct RowHeight {
    int32_t twips = kNoGridSize;
    bool isHidden = false;
};

RowHeight HeightOfRow(const HtmlNode& row);

// The twips of a cell, which are those of its row unless it states a height.
int32_t InheritRowHeight(const HtmlNode& cell, RowHeight row);
// The same for a cell whose style gives this height.
int32_t InheritRowHeight(const HtmlNode& cell, RowHeight row, const cssengine::Length& computed);
// The same for a cell whose "height" attribute is `stated`, or that has none.
int32_t InheritRowHeight(const HtmlNode& cell, RowHeight row, const cssengine::Length& computed,
                         const HtmlAttr* stated);

// The width in points of a table or cell that states a percentage, where there is something to measure it against.
std::optional<float> ResolvePercentWidth(const HtmlNode& element);
// The same for an element whose BoxWidth is known.
std::optional<float> ResolvePercentWidth(const HtmlNode& element, const std::optional<Size>& width);

// How many rows of the sheet a tr stands for.
int32_t RepeatCount(const HtmlNode& row);

bool IsHidden(const HtmlNode& element);

// True when the two elements have one tag, one style record and one list of attributes, from which all the above is
// read: the trs of a table mostly share all three.
bool DescribeAlike(const HtmlNode& element, const HtmlNode& other);

}  // namespace layout
