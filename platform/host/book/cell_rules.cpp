/*
 * Turns the records for validations and conditional formats into structures that own their strings
 * and areas, with formulas kept as text instead of tokens. A sheet can therefore hold them without
 * depending on the caller's records.
 */
#include "host/book/cell_rules.h"

#include <utility>

#include "host/formula/token_vector.h"
#include "host/text.h"

namespace host {
namespace {

std::u16string CompiledText(IKFormulaCompiler* compiler) {
    ov::CompileResult kind = ov::CompileResult::NotAFormula;
    KComPtr<IKTokenVector> tokens;
    if (compiler)
        compiler->GetResult(&kind, tokens.Put());
    // The string is copied before `tokens` lets go of the vector that the text was taken from.
    return std::u16string(FormulaText(tokens.Get()));
}

}  // namespace

Validation::Validation(std::vector<Area> cells, const ValidationRecord& record)
    : areas(std::move(cells)),
      type(record.type),
      qualifier(record.qualifier),
      errorStyle(record.errorStyle),
      ignoreBlank(record.ignoreBlank),
      inCellList(record.inCellList),
      showInput(record.showInput),
      showError(record.showError),
      firstFormula(FormulaText(record.firstLimit)),
      secondFormula(FormulaText(record.secondLimit)),
      inputTitle(TextOrEmpty(record.inputTitle)),
      inputMessage(TextOrEmpty(record.inputMessage)),
      errorTitle(TextOrEmpty(record.errorTitle)),
      errorMessage(TextOrEmpty(record.errorMessage)) {}

Condition::Condition(const CondFormatRecord& record)
    : type(record.type),
      comparison(record.comparison),
      firstFormula(CompiledText(record.firstFormula)),
      secondFormula(CompiledText(record.secondFormula)) {
    // `format` starts as the default, so its fields outside the mask say nothing about the
    // condition; whoever reads it must consult `changes`.
    if (record.format) {
        changes = record.format->mask;
        format.Apply(changes, *record.format);
    }
}

}  // namespace host
