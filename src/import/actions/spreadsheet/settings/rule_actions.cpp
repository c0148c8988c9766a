// The actions of x:ConditionalFormatting and x:DataValidation.

#include "import/actions/spreadsheet/action_nodes.h"
#include "import/actions/spreadsheet/settings/setting_table.h"
#include "import/actions/spreadsheet/settings/settings_actions.h"
#include "import/model/computed_style_format.h"

using namespace spreadsheet;

namespace {

// Reads conditional formats and data validations into records of the target sheet. Conditional
// formatting is gathered in a block of its own, its rules first and then its range, and joins the
// sheet only if it has both. A rule's style text is parsed as CSS and turned into a cell format
// with the help of the book. A validation is simpler: its record is added to the sheet straight
// away and filled from one table.
constexpr Setting<SscfRule> kConditionSettings[] = {
    {Xl::Qualifier, Text<&SscfRule::qualifier>},
    {Xl::Value1, Text<&SscfRule::firstValue>},
    {Xl::Value2, Text<&SscfRule::secondValue>},
};

// Matched by ExactKeyword, so case counts: "List" is found, while "list" leaves the type as it
// was.
constexpr TextRow<ov::ValidationType> kValidationTypes[] = {
    {u"Whole", ov::ValidationType::Whole},   {u"Decimal", ov::ValidationType::Decimal},
    {u"List", ov::ValidationType::List},     {u"Date", ov::ValidationType::Date},
    {u"Time", ov::ValidationType::Time},     {u"TextLength", ov::ValidationType::TextLength},
    {u"Custom", ov::ValidationType::Custom},
};

constexpr TextRow<ov::ValidationOperator> kValidationOperators[] = {
    {u"Between", ov::ValidationOperator::Between},
    {u"NotBetween", ov::ValidationOperator::NotBetween},
    {u"Equal", ov::ValidationOperator::Equal},
    {u"NotEqual", ov::ValidationOperator::NotEqual},
    {u"Greater", ov::ValidationOperator::Greater},
    {u"Less", ov::ValidationOperator::Less},
    {u"GreaterOrEqual", ov::ValidationOperator::GreaterOrEqual},
    {u"LessOrEqual", ov::ValidationOperator::LessOrEqual},
};

// Any other text leaves the error style at the value it had.
constexpr TextRow<ov::ValidationErrorStyle> kErrorStyles[] = {{u"Warn", ov::ValidationErrorStyle::Warning},
                                                              {u"Info", ov::ValidationErrorStyle::Information}};

// Stores a formula with a leading equals sign: "5" becomes "=5", while "=A1" is kept as it is.
// Empty or missing text leaves the field alone, so no bare "=" is stored.
template <auto kField>
void Formula(SsDataValidation& validation, const WsString* text) {
    if (text && !text->IsEmpty())
        validation.*kField = text->View().starts_with(u'=') ? *text : WsString(u"=" + WString(*text));
}

// Min and Value both write `minimum`, so if a page has both, the later one with text wins. The
// Hide elements clear their show field just by being present.
constexpr Setting<SsDataValidation> kValidationSettings[] = {
    {Xl::Type, ExactKeyword<&SsDataValidation::type, kValidationTypes>},
    {Xl::Qualifier, ExactKeyword<&SsDataValidation::qualifier, kValidationOperators>},
    {Xl::ErrorStyle, ExactKeyword<&SsDataValidation::errorStyle, kErrorStyles>},
    {Xl::UseBlank, Flag<&SsDataValidation::showBlank, false>},
    {Xl::ComboHide, Flag<&SsDataValidation::showComboBox, false>},
    {Xl::InputHide, Flag<&SsDataValidation::showInput, false>},
    {Xl::ErrorHide, Flag<&SsDataValidation::showError, false>},
    {Xl::IMEMode, Number<&SsDataValidation::imeMode>},
    {Xl::Min, Formula<&SsDataValidation::minimum>},
    {Xl::Value, Formula<&SsDataValidation::minimum>},
    {Xl::Max, Formula<&SsDataValidation::maximum>},
    {Xl::InputTitle, Text<&SsDataValidation::inputTitle>},
    {Xl::InputMessage, Text<&SsDataValidation::inputMessage>},
    {Xl::ErrorTitle, Text<&SsDataValidation::errorTitle>},
    {Xl::ErrorMessage, Text<&SsDataValidation::errorMessage>},
    {Xl::Range, Text<&SsDataValidation::range>},
};

void BuildConditionRule(const RFNode& condition, SscfRule& rule, SsBook& book) {
    ApplySettings(condition, rule, kConditionSettings);
    ForEachChild(&condition, Xl::Format, [&](const HtmlNode& format) {
        const WStringView declarations = format.AttributeText(Attr::Style);
        // Leaves only this Format element. The rule itself stays, with its qualifier and values
        // but no format from here.
        if (declarations.empty())
            return;
        rule.formatText = declarations;
        // Comment markup is stripped for the parser only; formatText keeps the declarations as the
        // page wrote them.
        const RefPtr<cssengine::Attribute> style = cssengine::CreateAttribute(StripCommentMarkup(declarations));
        // The parsed style is compared with an empty one, so declarations that set nothing leave
        // the rule without a format record.
        if (*style != *cssengine::CreateAttribute())
            rule.format = MakeRef<SsXf>(XfFromComputedStyle(*style, book, FormatUse::Condition));
    });
}

}  // namespace

// Conditional formats outside a worksheet have no cells to apply to and are passed over.
void KActionSsHtmlExcelCF::Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) {
    SsSheet* const sheet = NodeCast<SsSheet>(target);
    if (!sheet)
        return;
    const RefPtr<SsConditionalFormatting> block = MakeRef<SsConditionalFormatting>();
    ForEachChild(&source, Xl::Condition, [&](const RFNode& condition) {
        // Conditions beyond kMaxConditions are skipped without an error, and the check comes
        // before AddRule so that no empty rule is left behind.
        if (block->rules.size() < ov::kMaxConditions)
            BuildConditionRule(condition, block->AddRule(), Expect<SsBook>(sheet->GetBook()));
    });
    // The first range with text wins, unlike the settings tables, where the last does.
    ForEachChild(&source, Xl::Range, [&](const RFNode& range) {
        if (block->range.IsEmpty())
            block->range = NodeText(&range);
    });
    // A block lacking a range or rules is released when `block` goes out of scope. A complete one
    // is entered both among the sheet's child nodes and in conditionalFormats, and the two need to
    // stay in step.
    if (!block->range.IsEmpty() && !block->rules.empty()) {
        sheet->AppendChild(block.Get());
        sheet->conditionalFormats.push_back(block.Get());
    }
    builder.TransformChildren(sheet);
}

// Each element adds a record, even if none of its children match a setting.
void KActionSsHtmlDataValidation::Execute(RFNode& source, RFNode* target, ITsfmBuilder& /*builder*/) {
    if (SsSheet* sheet = NodeCast<SsSheet>(target))
        ApplySettings(source, sheet->validations->Add(), kValidationSettings);
}
