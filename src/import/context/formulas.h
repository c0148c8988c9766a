#pragma once

#include "import/context/fetch.h"
#include "ov/book.h"

// A new compiler that holds the formula; null when there is no compiler or it refuses the text.
inline KComPtr<IKFormulaCompiler> CompileFormula(IKBookCalc* calc, const char16_t* text,
                                                 const ov::CompileOptions& options) {
    KComPtr<IKFormulaCompiler> compiler = Fetch(calc, &IKBookCalc::GetCompiler);
    return compiler && SUCCEEDED(compiler->Compile(text, options)) ? compiler : nullptr;
}

// Null unless the compiler holds a formula.
inline KComPtr<IKTokenVector> TokensOf(const KComPtr<IKFormulaCompiler>& compiler) {
    auto kind = ov::CompileResult::NotAFormula;
    KComPtr<IKTokenVector> tokens = Fetch(compiler, &IKFormulaCompiler::GetResult, &kind);
    return kind == ov::CompileResult::Formula ? tokens : nullptr;
}
