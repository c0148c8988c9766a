#pragma once

#include "import/model/records/ss_book.h"

// For a page that holds its values as plain text: asks the host what each untyped cell stands for, and gives the cell
// that kind, that value and the number format that its text implies.
void RecogniseCellValues(SsBook& book);
