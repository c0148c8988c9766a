#pragma once

// How the text of a cell is gathered from its content: where its runs of another font start, and the spaces of a row
// of spaces. Both roads gather a cell's text by these.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/text/text.h"
#include "win32/number_text.h"

namespace cells {

// A run of the text in the format `format` starts at `length`, the text's length so far; none starts for text outside
// any formatted element (`hasFormat` false). A run that no text followed gives way to the next, so a run always holds
// some text and the first one holds the format of the first character: the cell's own.
template <class Run, class Format>
void StartRun(std::vector<Run>& runs, size_t length, Format format, bool hasFormat) {
    if (!hasFormat)
        return;
    if (!runs.empty() && runs.back().start == length)
        runs.back().format = format;
    else
        runs.push_back({Saturate<decltype(Run::start)>(length), format});
}

// Office pages write a row of spaces as no-break spaces inside a span marked mso-spacerun: they are spaces.
constexpr bool IsSpaceRun(bool isSpan, bool marksSpaceRun) {
    return isSpan && marksSpaceRun;
}

inline void SpacesOfSpaceRun(WString& text, size_t start) {
    std::replace(text.begin() + static_cast<ptrdiff_t>(start), text.end(), kNoBreakSpace, u' ');
}

}  // namespace cells
