#pragma once

// From the model's formats and fonts to the host's records.

#include "import/model/records/ss_book.h"
#include "ov/book.h"

// How many ancestors of a format are looked at. It ends every walk over a chain that loops, and keeps a page that
// chains thousands of classes from taking quadratic time.
inline constexpr size_t kMaxFormatAncestors = 255;

// Both are null when the format has none.
const SsXf* ParentOf(const SsXfValues& format, const SsBook& book);
const SsFont* FontOf(const SsXfValues& format, const SsBook& book);

// Copies the fields that the font has, and leaves the others.
void FontToXfFont(const SsFontValues& font, XfFont& target);

// The font of a run of a cell's text in that format. A run has no mask, so what the format leaves open is filled in as
// the host does it for a cell: from `normal`, the font of "Normal".
XfFont RunFontOf(SsXfIndex format, const SsBook& book, const XfFont& normal);

// Lays a format, with its ancestors and its font, over the record. The number format and the mask stay.
void MergeXfInto(const SsXfValues& format, const SsBook& book, XfRecord& record);

// The model keeps the colour of a solid fill as the background; the host shows a solid fill's pattern colour.
void SwapSolidFillColors(XfRecord& record);

// Lays all of a format over the record, and makes the mask name the fields that the format itself has.
void ConvertXf(const SsXfValues& format, const SsBook& book, IKBook& hostBook, XfRecord& record);

// The text of a built-in number format. Throws E_FAIL for an index that names none.
struct BuiltinNumFmtTable {
    static WStringView Get(uint32_t index);
};
