/*
 * Keeps the size and the hidden state of a table's columns or rows, and writes both into their
 * elements as they change. Lines are numbered in the order in which Add takes them in, and the
 * elements are only pointed to, so they must outlive this object. SetSize and Hide reach their
 * lines through Run, which cuts a run to the lines that exist.
 */
#include "writer/common/grid_lines.h"

#include "writer/common/elements.h"

namespace writer {

GridLines::GridLines(Axis axis)
    : axis_(axis),
      sizeAttribute_(axis == Axis::Horizontal ? Attr::Width : Attr::Height),
      defaultPixels_(axis == Axis::Horizontal ? kDefaultColumnPixels : kDefaultRowPixels),
      defaultText_(IntegerToText(defaultPixels_)) {}

void GridLines::SetDefaultSize(int32_t twips) {
    // Applies to lines added from now on; earlier ones keep their size.
    defaultPixels_ = TwipsToPixels(std::max(twips, 0), axis_);
    defaultText_ = IntegerToText(defaultPixels_);
}

void GridLines::Add(HtmlNode& element) {
    element.SetAttribute(sizeAttribute_, defaultText_);
    lines_.push_back({&element, defaultPixels_, false});
}

void GridLines::SetSize(int32_t first, int64_t count, int32_t twips) {
    if (twips < 0)
        return;
    // Whole pixels go into the attribute and exact points into the style. At 96 dpi a row of 290
    // twips is 19 pixels, but 14.50pt.
    const int64_t pixels = TwipsToPixels(twips, axis_);
    const WsString size = IntegerToText(pixels);
    const char16_t* property = axis_ == Axis::Horizontal ? u"\"width:" : u"\"height:";
    const WsString style = property + PointsText(TwipsToScreenPoints(twips, axis_)) + u";\"";
    for (Line& line : Run(first, count)) {
        line.pixels = pixels;
        line.element->SetAttribute(sizeAttribute_, size);
        line.element->SetAttribute(Attr::Style, style);
    }
}

void GridLines::Hide(int32_t first, int64_t count) {
    for (Line& line : Run(first, count)) {
        line.hidden = true;
        // The qualifier is needed, as the member of the same name hides the free function.
        writer::Hide(*line.element);
    }
}

int32_t GridLines::CountVisible(int32_t first, int32_t last) const {
    int32_t count = 0;
    // An index outside the grid is not hidden and counts as visible: with three visible lines, 0
    // to 4 gives 5.
    for (int32_t index = first; index <= last; ++index)
        count += IsHidden(index) ? 0 : 1;
    return count;
}

std::optional<int32_t> GridLines::FirstVisible(int32_t first, int32_t last) const {
    for (int32_t index = first; index <= last; ++index) {
        if (!IsHidden(index))
            return index;
    }
    return std::nullopt;
}

int64_t GridLines::VisiblePixels() const {
    int64_t sum = 0;
    for (const Line& line : lines_)
        sum += line.hidden ? 0 : line.pixels;
    return sum;
}

std::span<GridLines::Line> GridLines::Run(int32_t first, int64_t count) {
    if (!Has(first))
        return {};
    return std::span(lines_).subspan(first, std::clamp<int64_t>(count, 1, Count() - first));
}

}  // namespace writer
