// A sheet's conditional formats.

#include <array>

#include "base/names/keyword_map.h"
#include "import/book/book_writer.h"
#include "import/book/xf_conversion.h"
#include "import/context/formulas.h"
#include "import/context/range_lists.h"

namespace {

using ov::ConditionOperator;

// Case is ignored, and an unknown qualifier counts as Between. An empty one does not get here,
// because ConvertRule takes it for a formula condition.
ConditionOperator ComparisonOf(WStringView qualifier) {
    static const KeywordMap kQualifiers = {
        {ConditionOperator::Between, u"Between"},
        {ConditionOperator::NotBetween, u"NotBetween"},
        {ConditionOperator::Equal, u"Equal"},
        {ConditionOperator::NotEqual, u"NotEqual"},
        {ConditionOperator::Greater, u"Greater"},
        {ConditionOperator::Less, u"Less"},
        {ConditionOperator::GreaterOrEqual, u"GreaterOrEqual"},
        {ConditionOperator::LessOrEqual, u"LessOrEqual"},
    };
    return kQualifiers.FindIdNoCase(qualifier, ConditionOperator::Between);
}

// Owns what the host's record of one condition points at.
class Condition {
public:
    // The record returned points into this object, at its format and its two compiled formulas.
    // The Condition must therefore stay alive and in place until the host has read the record.
    CondFormatRecord ConvertRule(const SscfRule& rule, const SsBook& book, IKBook& hostBook, IKBookCalc& calc,
                                 const ov::CompileOptions& options) {
        if (rule.format)
            RuleFormat(*rule.format, book, hostBook);
        firstFormula_ = CompileValue(rule.firstValue, calc, options);
        secondFormula_ = CompileValue(rule.secondValue, calc, options);

        // A rule without a qualifier is itself a formula, held in the first value; with one, the
        // values are the operands that the cell is compared with.
        const bool isFormula = rule.qualifier.IsEmpty();
        return {.type = isFormula ? ov::ConditionType::Formula : ov::ConditionType::CellValue,
                .comparison = isFormula ? ConditionOperator::None : ComparisonOf(rule.qualifier),
                .format = rule.format ? &format_ : nullptr,
                .firstFormula = firstFormula_.Get(),
                .secondFormula = secondFormula_.Get()};
    }

private:
    static KComPtr<IKFormulaCompiler> CompileValue(WStringView value, IKBookCalc& calc,
                                                   const ov::CompileOptions& options) {
        // The equals sign turns the value into formula text, so "5" is compiled as "=5". An empty
        // value gives null, as for the second operand of a rule that has only one.
        return value.empty() ? nullptr : CompileFormula(&calc, (u'=' + WString(value)).c_str(), options);
    }

    void RuleFormat(const SsXf& format, const SsBook& book, IKBook& hostBook) {
        ConvertXf(format, book, hostBook, format_);

        // To the host, bold and italic are one setting: the style of the font.
        XfMask& mask = format_.mask;
        // Both mask bits end up set, so the half that the rule leaves out must first be cleared to
        // false. With only FontBold in the mask and bold true, italic becomes false, and the host
        // gets bold without italic. The clearing has to come before the bits are set, since
        // afterwards both tests would be true.
        if (mask.Has(ov::XfField::FontBold) || mask.Has(ov::XfField::FontItalic)) {
            format_.ownFont.bold &= mask.Has(ov::XfField::FontBold);
            format_.ownFont.italic &= mask.Has(ov::XfField::FontItalic);
            mask.Set(ov::XfField::FontBold);
            mask.Set(ov::XfField::FontItalic);
        }
    }

    XfRecord format_;
    KComPtr<IKFormulaCompiler> firstFormula_;
    KComPtr<IKFormulaCompiler> secondFormula_;
};

}  // namespace

void KSsBookWriter::WriteConditionalFormats(const SsSheet& sheet, int index) {
    if (!calc_)
        return;
    for (const SsConditionalFormatting* block : sheet.conditionalFormats) {
        // Rules past the host's maximum are dropped from the end of the block, so those of lowest
        // priority go.
        const int count = std::min(static_cast<int>(block->rules.size()), ov::kMaxConditions);
        const std::vector<RangeRef> ranges = ParseRangeList(*calc_, block->range, index);
        if (count == 0 || ranges.empty())
            continue;
        // The rules' formulas are compiled as seen from this cell, the top left one of all the
        // block's ranges.
        const ov::CellPosition base = TopLeftOf(ranges);
        const ov::CompileOptions options{ov::CompileOptions::kDefinition, index, base.row, base.column};

        // The page's first rule has the highest priority, and the host gives that to the last.
        std::array<Condition, ov::kMaxConditions> conditions;
        // The records borrow from the conditions, so both arrays live until AddCondFormat has
        // returned.
        std::array<CondFormatRecord, ov::kMaxConditions> records;
        // With three rules, records 0, 1 and 2 take rules 2, 1 and 0.
        for (int i = 0; i < count; ++i)
            records[i] =
                conditions[i].ConvertRule(*block->rules[count - 1 - i], book_, *context_.book, *calc_, options);
        importer_->AddCondFormat(ranges.data(), static_cast<int>(ranges.size()), records.data(), count);
    }
}
