#pragma once

// How far a cell or a row reaches: the rules that both roads read spans and repeats by.

#include <algorithm>
#include <cstdint>

#include "base/text/text.h"
#include "css/vocabulary/keywords.h"

namespace cells {

// Office writes a span where text merely runs over its empty neighbours, and marks it with mso-ignore, in the cell's
// style or in an attribute of its own (whose word for rows is not the one of the style property). A span so marked is
// no merge.
struct IgnoredSpans {
    bool columns = false;
    bool rows = false;
    // The positions are not even kept free.
    bool area = false;
};

IgnoredSpans IgnoredSpansOf(cssengine::MsoIgnore styled, WStringView attributeWord);

// A row that stands for a run of empty rows, as Office writes one, says how many in its style's mso-xlrowspan or, when
// that says nothing, in the attribute of that name (`written`, asked only then, answers its count or 1 without one).
template <class Written>
int32_t RowRepeat(int32_t styled, Written written) {
    return styled != 0 ? std::max(styled, 1) : written();
}

}  // namespace cells
