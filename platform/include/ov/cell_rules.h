// Data validation and conditional formats, as the importer takes them. The pointers need only last for the call.
#pragma once

#include <cstdint>

#include "ov/cell_format.h"
#include "ov/formula.h"

namespace ov {

enum class ValidationType : uint32_t { Any, Whole, Decimal, List, Date, Time, TextLength, Custom };
enum class ValidationErrorStyle : uint32_t { Stop = 1, Warning, Information };
enum class ValidationOperator : uint32_t {
    Between,
    NotBetween,
    Equal,
    NotEqual,
    Greater,
    Less,
    GreaterOrEqual,
    LessOrEqual,
};

enum class ConditionType : uint32_t { CellValue = 1, Formula };
enum class ConditionOperator : uint32_t {
    None,
    Between,
    NotBetween,
    Equal,
    NotEqual,
    Greater,
    Less,
    GreaterOrEqual,
    LessOrEqual,
};

inline constexpr int kMaxConditions = 3;

}  // namespace ov

struct ValidationRecord {
    ov::ValidationType type : 4 = ov::ValidationType::Any;
    ov::ValidationErrorStyle errorStyle : 3 = ov::ValidationErrorStyle::Stop;
    uint32_t : 1;
    bool ignoreBlank : 1 = false;
    bool inCellList : 1 = false;
    uint32_t : 8;
    bool showInput : 1 = false;
    bool showError : 1 = false;
    ov::ValidationOperator qualifier : 4 = ov::ValidationOperator::Between;
    const char16_t* inputTitle = nullptr;
    const char16_t* errorTitle = nullptr;
    const char16_t* inputMessage = nullptr;
    const char16_t* errorMessage = nullptr;
    IKTokenVector* firstLimit = nullptr;
    IKTokenVector* secondLimit = nullptr;
};

struct CondFormatRecord {
    ov::ConditionType type = ov::ConditionType::CellValue;
    ov::ConditionOperator comparison = ov::ConditionOperator::None;
    const XfRecord* format = nullptr;           // its mask names the fields that the condition changes
    IKFormulaCompiler* firstFormula = nullptr;  // the compiler that compiled it
    IKFormulaCompiler* secondFormula = nullptr;
};
