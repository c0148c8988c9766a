/*
 * Keeps one compiler between calls, so ResultOfOwnValue must directly follow the Compile whose
 * result is wanted.
 */
#include "import/context/cell_formulas.h"

#include "import/context/formulas.h"

KComPtr<IKTokenVector> CellFormulas::Compile(const char16_t* text, ov::CellPosition cell) {
    // A failed fetch leaves this null, so the next formula tries again.
    if (!compiler_)
        compiler_ = Fetch(calc_, &IKBookCalc::GetCompiler);
    const ov::CompileOptions options{.sheet = sheet_, .row = cell.row, .column = cell.column};
    return compiler_ && SUCCEEDED(compiler_->Compile(text, options)) ? TokensOf(compiler_) : nullptr;
}

ExecTokenPtr CellFormulas::ResultOfOwnValue() {
    ExecTokenPtr result;
    if (!compiler_ || FAILED(compiler_->Evaluate(result.Put(), {.sheet = sheet_})))
        result.Reset();
    return result;
}
