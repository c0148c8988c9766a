// A sheet's data-validation rules.

#include "import/book/book_writer.h"
#include "import/context/exec_token_ptr.h"
#include "import/context/formulas.h"
#include "import/context/range_lists.h"

namespace {

// The host takes only a double for a date or a time, however whole its serial number.
void FixDateTimeLimit(IKTokenVector* limit) {
    const ExecToken* token = nullptr;
    // A limit is changed when it is one integer token and nothing else: 45000 becomes the double
    // 45000.0, while a longer formula or a missing limit stays as it is.
    if (limit && limit->Count() == 1 && SUCCEEDED(limit->GetAt(0, &token)) && IsIntToken(token))
        limit->SetAt(0, ExecTokenPtr::OfNumber(token->integer).Get());
}

// Changes the token vectors that the record points to, not the record, so it has to run after the
// limits are set and before the rule is handed over. Limits of the other types keep their
// integers.
void FixDateTimeLimits(const ValidationRecord& record) {
    if (record.type == ov::ValidationType::Date || record.type == ov::ValidationType::Time) {
        FixDateTimeLimit(record.firstLimit);
        FixDateTimeLimit(record.secondLimit);
    }
}

// The record points into the rule.
ValidationRecord RecordWithoutLimits(const SsDataValidation& rule) {
    ValidationRecord record;
    record.type = rule.type;
    record.errorStyle = rule.errorStyle;
    record.ignoreBlank = rule.showBlank;
    record.inCellList = rule.showComboBox;
    record.showInput = rule.showInput;
    record.showError = rule.showError;
    record.qualifier = rule.qualifier;
    // The texts of a prompt that is not shown are left at the record's defaults; the error texts
    // below follow the same rule.
    if (rule.showInput) {
        record.inputTitle = rule.inputTitle.CStr();
        record.inputMessage = rule.inputMessage.CStr();
    }
    if (rule.showError) {
        record.errorTitle = rule.errorTitle.CStr();
        record.errorMessage = rule.errorMessage.CStr();
    }
    return record;
}

}  // namespace

void KSsBookWriter::WriteValidations(const SsSheet& sheet, int index) {
    // Both the ranges and the limits are parsed with calc_, so without it no rule can be written.
    if (!calc_)
        return;
    for (const SsDataValidation& rule : *sheet.validations) {
        const std::vector<RangeRef> ranges = ParseRangeList(*calc_, rule.range, index);
        // A rule without a readable range applies to no cell and has no base for its limits; the
        // rules after it are still written.
        if (ranges.empty())
            continue;
        // The limits are compiled as seen from this cell, which is what their relative references
        // are counted from.
        const ov::CellPosition base = TopLeftOf(ranges);
        const ov::CompileOptions options{ov::CompileOptions::kValidationLimit, index, base.row, base.column};
        // These two hold the tokens while the record has bare pointers to them, so they must live
        // until AddValidation returns.
        const auto minimum = TokensOf(CompileFormula(calc_.Get(), rule.minimum.CStr(), options));
        const auto maximum = TokensOf(CompileFormula(calc_.Get(), rule.maximum.CStr(), options));

        ValidationRecord record = RecordWithoutLimits(rule);
        record.firstLimit = minimum.Get();
        record.secondLimit = maximum.Get();
        FixDateTimeLimits(record);
        importer_->AddValidation(ranges.data(), static_cast<int>(ranges.size()), &record);
    }
}
