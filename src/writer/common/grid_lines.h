#pragma once

#include <optional>
#include <span>
#include <vector>

#include "import/dom/html_node.h"
#include "writer/common/screen_sizes.h"

namespace writer {

// The col elements of a table, or its tr elements, by index. Of a run of lines, those past the last are ignored.
class GridLines {
public:
    // Columns lie along the horizontal axis.
    explicit GridLines(Axis axis);

    int32_t Count() const { return static_cast<int32_t>(lines_.size()); }
    bool Has(int64_t index) const { return index >= 0 && index < Count(); }
    // Null when there is no such line.
    HtmlNode* Element(int32_t index) const { return Has(index) ? lines_[index].element : nullptr; }

    void SetDefaultSize(int32_t twips);
    // Takes in an element that is already in the table, and gives it the default size.
    void Add(HtmlNode& element);

    void SetSize(int32_t first, int64_t count, int32_t twips);
    void Hide(int32_t first, int64_t count);

    bool IsHidden(int32_t index) const { return Has(index) && lines_[index].hidden; }
    int32_t CountVisible(int32_t first, int32_t last) const;
    std::optional<int32_t> FirstVisible(int32_t first, int32_t last) const;
    int64_t VisiblePixels() const;

private:
    struct Line {
        HtmlNode* element;
        int64_t pixels;
        bool hidden;
    };

    std::span<Line> Run(int32_t first, int64_t count);

    Axis axis_;
    Attr sizeAttribute_;
    int64_t defaultPixels_;
    WsString defaultText_;
    std::vector<Line> lines_;
};

}  // namespace writer
