#pragma once

#include <cstdint>
#include <vector>

#include "frame/base/text/ws_string.h"
#include "import/model/records/rf_array_node.h"
#include "import/model/records/ss_xf.h"

// The rules that a sheet lays on its cells: filters, validation and conditional formats.

/// The filter of one column.
struct SsAutoFilter : SsRecord<Record::AutoFilter> {
    int32_t column = -1;
    WsString filter;  // its type: "all", "top", "custom", ...
    WsString value;   // its criteria
};

struct SsAutoFilterTbl : RFArrayNode<SsAutoFilter> {
    WsString range;
    int32_t headerRow = -1;
};

enum class SsValidationType { Any, Whole, Decimal, List, Date, Time, TextLength, Custom };

enum class SsValidationOperator { Between, NotBetween, Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual };

enum class SsErrorStyle { Stop = 1, Warn = 2, Info = 3 };

struct SsDataValidation : SsRecord<Record::DataValidation> {
    SsValidationType type = SsValidationType::Any;
    SsErrorStyle errorStyle = SsErrorStyle::Stop;
    bool showBlank = true;
    bool showComboBox = true;
    bool showInput = true;
    bool showError = true;
    SsValidationOperator qualifier = SsValidationOperator::Between;
    WsString errorMessage;
    WsString errorTitle;
    WsString inputTitle;
    WsString inputMessage;
    WsString minimum;  // or the only value; a formula with its "="
    WsString maximum;
    WsString range;
    uint8_t imeMode = 255;
};

/// One condition and the format that it turns on.
struct SscfRule : SsRecord<Record::CfRule> {
    WsString qualifier;  // empty when the first value is the whole condition
    WsString firstValue;
    WsString secondValue;
    WsString formatText;
    RefPtr<SsXf> format;  // may be null; not in the book's format table, but its font is in the font table
};

struct SsConditionalFormatting : SsRecord<Record::ConditionalFormatting> {
    static constexpr size_t kMaxRules = 3;

    SscfRule& AddRule() { return *rules.emplace_back(&AppendNew<SscfRule>()); }

    WsString range;
    std::vector<SscfRule*> rules;  // the record's children
};
