#pragma once

#include "import/model/records/ss_book.h"

// For a page that holds its values as plain text: asks the host what each untyped cell stands for, and gives the cell
// that kind, that value and the number format that its text implies.
void RecogniseCellValues(SsBook& book);

// The format that a cell of that format takes when its text implies the number format `implied`: the same one, unless
// the text needs another. A number is also aligned as the host aligns one.
SsXfIndex WithImpliedNumberFormat(SsBook& book, SsXfIndex index, WStringView implied, bool isNumber);
