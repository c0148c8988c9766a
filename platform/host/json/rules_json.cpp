/*
 * Writes the rules attached to a sheet: data validations, conditional formats, the autofilter and
 * sheet protection. Each of the four public functions adds one field to the sheet's open object,
 * or none when the sheet has no such rule. Validations and conditional formats come from the
 * sheet's own data, while the filter and the protection are services that may be absent. Codes
 * become words through the tables below, and a code without a word is written as a number.
 */
#include "host/json/rules_json.h"

#include <utility>

#include "host/formula/reference_text.h"
#include "host/json/format_json.h"
#include "host/services/autofilter.h"
#include "host/services/sheet_protection.h"

namespace host {
namespace {

constexpr const char* kValidationTypes[] = {"any", "whole", "decimal", "list", "date", "time", "text length", "custom"};
// Code 0 has no word, so it is written as the number 0.
constexpr const char* kErrorStyles[] = {nullptr, "stop", "warning", "information"};
// In the order of ov::ConditionOperator; ov::ValidationOperator lacks the first.
constexpr const char* kOperators[] = {"none",    "between", "not between",      "equal",        "not equal",
                                      "greater", "less",    "greater or equal", "less or equal"};
constexpr const char* kFilterKinds[] = {"none",           "top",       "top percent", "bottom",
                                        "bottom percent", "condition", "or",          "and"};
constexpr const char* kFilterOperators[] = {"none", "=", "<>", ">", ">=", "<", "<="};

void WriteValidation(JsonWriter& json, const Validation& rule) {
    json.Field("range", AreaNames(rule.areas));
    json.Keyword("type", rule.type, kValidationTypes);
    // The first word is cut off to match this enum, so code 0 gives "between" and not "none".
    json.Keyword("operator", rule.qualifier, std::span(kOperators).subspan(1));
    json.Text("formula1", rule.firstFormula);
    json.Text("formula2", rule.secondFormula);
    // This and the other switches compared with true are on by default, so they show up just when
    // they are off, as false.
    json.FieldUnless("ignore_blank", rule.ignoreBlank, true);
    json.FieldUnless("in_cell_list", rule.inCellList, true);
    json.FieldUnless("show_input", rule.showInput, true);
    json.Text("input_title", rule.inputTitle);
    json.Text("input_message", rule.inputMessage);
    json.FieldUnless("show_error", rule.showError, true);
    json.KeywordUnless("error_style", rule.errorStyle, ov::ValidationErrorStyle::Stop, kErrorStyles);
    json.Text("error_title", rule.errorTitle);
    json.Text("error_message", rule.errorMessage);
}

void WriteCondition(JsonWriter& json, const Condition& condition, const Palette& palette) {
    // Any type other than a formula is written as a comparison with the cell's value.
    json.Field("type", condition.type == ov::ConditionType::Formula ? "formula" : "cell value");
    json.KeywordUnless("operator", condition.comparison, ov::ConditionOperator::None, kOperators);
    json.Text("formula1", condition.firstFormula);
    json.Text("formula2", condition.secondFormula);
    // The mask of changes is passed on so that font fields and the number format appear when the
    // rule sets them, even to a plain value.
    json.Object("format", [&] { WriteChangedFields(json, condition.format, condition.changes, palette); });
}

void WriteFilterCondition(JsonWriter& json, const FilterCondition& condition) {
    json.Object([&] {
        json.Keyword("operator", condition.comparison, kFilterOperators);
        // A condition without a value is about blank cells: "<>" without one gives "operator":
        // "<>", "blank": true.
        if (condition.value)
            json.Field("value", *condition.value);
        else
            json.Field("blank", true);
    });
}

void WriteColumnFilter(JsonWriter& json, int column, const ColumnFilter& filter) {
    json.Field("column", ColumnName(column));
    json.Keyword("kind", filter.kind, kFilterKinds);
    // The kinds before this one take a number of items or a percentage and have no conditions, so
    // a filter for the top ten ends with "count": 10. The test relies on the order of the enum, so
    // a new kind must be placed on the proper side.
    if (filter.kind < ov::FilterKind::OneCondition)
        return json.Field("count", filter.count);
    json.Array("conditions", [&] {
        // Both slots are looked at whatever the kind, and an unused one is recognised by its
        // missing operator. A filter with one condition thus gives an array of one.
        for (const FilterCondition* condition : {&filter.first, &filter.second}) {
            if (condition->comparison != ov::FilterOperator::None)
                WriteFilterCondition(json, *condition);
        }
    });
}

}  // namespace

void WriteValidations(JsonWriter& json, const Sheet& sheet) {
    json.List("validations", sheet.Data().validations,
              [&](const Validation& rule) { json.Object([&] { WriteValidation(json, rule); }); });
}

void WriteConditionalFormats(JsonWriter& json, const Sheet& sheet) {
    // The formats hold palette indexes for colours, so the book's palette is needed to write them.
    const Palette& palette = sheet.Book().Data().palette;
    json.List("conditional_formats", sheet.Data().conditionalFormats, [&](const ConditionalFormat& format) {
        json.Object([&] {
            // A rule may cover several areas; they share one string, joined by commas.
            json.Field("range", AreaNames(format.areas));
            json.List("conditions", format.conditions, [&](const Condition& condition) {
                json.Object([&] { WriteCondition(json, condition, palette); });
            });
        });
    });
}

void WriteAutoFilter(JsonWriter& json, const Sheet& sheet) {
    const auto* filter = sheet.Service<AutoFilter>(ov::CalcSheetService::AutoFilter);
    // A service without a range means that no filter is set, and the range is dereferenced below.
    if (!filter || !filter->Range())
        return;
    json.Object("autofilter", [&] {
        json.Field("range", AreaName(*filter->Range()));
        json.Flag("filtered", sheet.Data().filtered);
        // Each entry pairs a column with its filter, so columns without an entry are not
        // mentioned.
        json.List("columns", filter->Columns(),
                  [&](const auto& entry) { json.Object([&] { WriteColumnFilter(json, entry.first, entry.second); }); });
    });
}

void WriteSheetProtection(JsonWriter& json, const Sheet& sheet) {
    const auto* protection = sheet.Service<SheetProtection>(ov::SheetService::Protection);
    // Without protected contents the permissions restrict nothing worth telling, so they are not
    // written.
    if (!protection || !protection->Flags().contents)
        return;
    const ov::SheetProtectionFlags flags = protection->Flags();
    // The order here is the order of the output, and a further permission needs just one more row.
    const std::pair<const char*, bool> permissions[] = {
        {"select locked cells", flags.selectLockedCells},
        {"select unlocked cells", flags.selectUnlockedCells},
        {"format cells", flags.formatCells},
        {"size columns", flags.sizeColumns},
        {"size rows", flags.sizeRows},
        {"insert columns", flags.insertColumns},
        {"insert rows", flags.insertRows},
        {"insert hyperlinks", flags.insertHyperlinks},
        {"delete columns", flags.deleteColumns},
        {"delete rows", flags.deleteRows},
        {"sort", flags.sort},
        {"filter", flags.filter},
        {"use pivot tables", flags.usePivotTables},
        {"edit objects", flags.editObjects},
        {"edit scenarios", flags.editScenarios},
    };
    json.Object("protection", [&] {
        // The array is written even when it is empty, which tells a protected sheet that allows
        // none of these from one that is not protected.
        json.Array("allow", [&] {
            for (const auto& [name, allowed] : permissions) {
                if (allowed)
                    json.Value(name);
            }
        });
    });
}

}  // namespace host
