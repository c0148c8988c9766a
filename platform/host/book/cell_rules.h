// The validations and conditional formats of a sheet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/book/area.h"
#include "host/book/format_table.h"
#include "ov/cell_rules.h"

namespace host {

struct Validation {
    Validation(std::vector<Area> cells, const ValidationRecord& record);

    std::vector<Area> areas;
    ov::ValidationType type;
    ov::ValidationOperator qualifier;
    ov::ValidationErrorStyle errorStyle;
    bool ignoreBlank, inCellList, showInput, showError;
    std::u16string firstFormula, secondFormula;
    std::u16string inputTitle, inputMessage, errorTitle, errorMessage;
};

struct Condition {
    explicit Condition(const CondFormatRecord& record);

    ov::ConditionType type;
    ov::ConditionOperator comparison;
    std::u16string firstFormula, secondFormula;
    XfMask changes;  // the fields of `format` that the condition lays over a cell's own
    CellFormat format = CellFormat::Default();
};

struct ConditionalFormat {
    std::vector<Area> areas;
    std::vector<Condition> conditions;  // by priority
};

}  // namespace host
