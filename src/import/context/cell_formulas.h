#pragma once

// The formulas of a sheet's cells, compiled by the host for both import roads.

#include <utility>

#include "import/context/exec_token_ptr.h"
#include "ov/book.h"
#include "ov/range.h"
#include "win32/com_ptr.h"

// One compiler serves the whole sheet, since each compile replaces the formula it held. It is fetched at the first
// formula, and a book without one compiles none.
class CellFormulas {
public:
    CellFormulas(KComPtr<IKBookCalc> calc, int sheet) : calc_(std::move(calc)), sheet_(sheet) {}

    // The formula of a cell's text, relative to the cell; null when the host finds none in it.
    KComPtr<IKTokenVector> Compile(const char16_t* text, ov::CellPosition cell);

    // A formula that the page writes as its own value gives the cell no value (cells::FormulaIsItsOwnValue): the cell
    // stands for what the host works out for it. This is that result for the formula compiled last; none when the host
    // cannot work it out.
    ExecTokenPtr ResultOfOwnValue();

private:
    const KComPtr<IKBookCalc> calc_;
    const int sheet_;
    KComPtr<IKFormulaCompiler> compiler_;
};
