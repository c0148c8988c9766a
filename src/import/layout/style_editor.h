#pragma once

#include <array>
#include <unordered_map>

#include "css/style_pool.h"
#include "import/dom/html_node.h"
#include "import/layout/measures.h"

namespace layout {

struct Sides {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;

    bool Any() const { return left || right || top || bottom; }
};

// How a row aligns the cells that do not say.
struct Alignment {
    cssengine::TextAlign horizontal = cssengine::TextAlign::Unset;
    cssengine::VerticalAlign vertical = cssengine::VerticalAlign::Unset;
};

// The alignment of a tr, in which its attributes win over its style.
Alignment RowAlignment(const HtmlNode& row);

// True when a cell's "style" attribute, if it has one, says "border:none", just as it is spelled here.
bool SaysBorderNone(const HtmlAttr* style);

// Moves borders, alignment and widths from tables and rows onto their cells. Equal elements share one style record, so
// an element is given another record instead, and the change that a whole column undergoes is worked out once.
// An element without a style is left alone.
class StyleEditor {
public:
    // The target takes the border properties that it lacks, and all those of the forced sides.
    void MergeBorders(HtmlNode& target, const HtmlNode& source, Sides forced = {});
    // Gives the sides of a table the line that its "border" attribute asks for.
    void ApplyBorderAttribute(HtmlNode& table);
    // Takes all borders, also its table's, from a cell whose "style" attribute, `stated`, says "border:none".
    void ClearBordersOnBorderNone(HtmlNode& cell, const HtmlAttr* stated);
    // Gives the table's borders to those sides of the cell that lie on its edge and have no line.
    void ApplyTableEdgeBorders(HtmlNode& cell, const HtmlNode& table, Sides onEdge);
    // For one line of a cell that was split: no line is drawn towards its neighbours.
    void OpenSides(HtmlNode& line, Sides open);

    void InheritAlignment(HtmlNode& cell, Alignment row);

    // The style of a table cell, in the order that every cell's is edited in: it takes the borders of its table, then
    // the alignment of its row, and then loses all borders when its "style" attribute, `stated`, says "border:none".
    // No table or row, null, gives nothing.
    void EditCellStyle(HtmlNode& cell, const HtmlNode* table, const Alignment* row, const HtmlAttr* stated);
    void ResolvePercentWidth(HtmlNode& element);
    // For an element whose BoxWidth is `width`, which follows the change.
    void ResolvePercentWidth(HtmlNode& element, std::optional<Size>& width);

private:
    using Style = cssengine::Attribute;

    enum class Operation { MergeBorders, AddBorders, ClearBorders, OpenSides, Align, SetWidth };

    struct Change {
        RefPtr<Style> style;
        RefPtr<Style> source;
        Operation operation;
        uint64_t argument = 0;

        bool operator==(const Change&) const = default;
    };
    struct ChangeHash {
        size_t operator()(const Change& change) const;
    };

    void PushBordersToSpan(HtmlNode& cell);
    // Those of the sides that have no line in the style.
    Sides BareSides(Style& style, Sides sides);

    template <class Edit>
    void Apply(HtmlNode& element, Operation operation, uint64_t argument, Style* source, Edit edit);

    // A change that was made lately, by the addresses of what `results_` holds, which lives as long as the editor.
    struct RecentChange {
        const Style* style = nullptr;
        const Style* source = nullptr;
        Operation operation{};
        uint64_t argument = 0;
        Style* result = nullptr;
    };

    std::unordered_map<Change, RefPtr<Style>, ChangeHash> results_;
    cssengine::StylePool pool_;
    // The cells of a table repeat a few changes over and over.
    std::array<RecentChange, 16> recent_{};

    // The bare sides of the styles that the cells along a table's edges have, each style held so that its address
    // stays its own.
    struct RecentBareSides {
        RefPtr<Style> style;
        uint32_t asked = 0;
        Sides bare;
    };
    std::array<RecentBareSides, 8> bareSides_{};
};

}  // namespace layout
