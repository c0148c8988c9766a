#pragma once

#include <cstdint>
#include <vector>

#include "base/text/ws_string.h"
#include "import/model/records/rf_array_node.h"
#include "import/model/records/ss_xf.h"
#include "ov/cell_rules.h"

// The rules that a sheet lays on its cells: filters, validation and conditional formats.

// The filter of one column.
struct SsAutoFilter : SsRecord<Record::AutoFilter> {
    int32_t column = -1;
    WsString filter;  // its type: "all", "top", "custom", ...
    WsString value;   // its criteria
};

struct SsAutoFilterTbl : RFArrayNode<SsAutoFilter> {
    WsString range;
    int32_t headerRow = -1;
};

struct SsDataValidation : SsRecord<Record::DataValidation> {
    ov::ValidationType type = ov::ValidationType::Any;
    ov::ValidationErrorStyle errorStyle = ov::ValidationErrorStyle::Stop;
    bool showBlank = true;
    bool showComboBox = true;
    bool showInput = true;
    bool showError = true;
    ov::ValidationOperator qualifier = ov::ValidationOperator::Between;
    WsString errorMessage;
    WsString errorTitle;
    WsString inputTitle;
    WsString inputMessage;
    WsString minimum;  // or the only value; a formula with its "="
    WsString maximum;
    WsString range;
    uint8_t imeMode = 255;
};

// One condition and the format that it turns on.
struct SscfRule : SsRecord<Record::CfRule> {
    WsString qualifier;  // empty when the first value is the whole condition
    WsString firstValue;
    WsString secondValue;
    WsString formatText;
    RefPtr<SsXf> format;  // may be null; not in the book's format table, but its font is in the font table
};

struct SsConditionalFormatting : SsRecord<Record::ConditionalFormatting> {
    SscfRule& AddRule() { return *rules.emplace_back(&AppendNew<SscfRule>()); }

    WsString range;
    std::vector<SscfRule*> rules;  // the record's children
};
