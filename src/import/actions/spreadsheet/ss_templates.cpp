/*
 * Registers the actions of the spreadsheet pass: one for the document's root and one for each
 * element that adds to the model. Elements are matched by id, so supporting another one takes an
 * action and a line here.
 */
#include "import/actions/spreadsheet/ss_templates.h"

#include "import/actions/spreadsheet/body/body_action.h"
#include "import/actions/spreadsheet/settings/settings_actions.h"

void BuildSsTemplates(TsfmConfig& config) {
    config.SetMode(TsfmMode::NewDocument);
    config.AddForRoot<KActionSsDocument>();
    config.Add<KActionSsHtmlDocument>(Html::Html);
    // KActionSsHtmlExcelWSOpt does not read this element itself; it transforms its children with
    // the sheet as their target.
    config.Add<KActionSsHtmlExcelPrint>(Xl::Print);
    config.Add<KActionSsHtmlExcelWSOpt>(Xl::WorksheetOptions);
    config.Add<KActionSsHtmlWsPageBreaks>(Xl::PageBreaks);
    config.Add<KActionSsHtmlExcelCF>(Xl::ConditionalFormatting);
    config.Add<KActionSsHtmlExcelSheet>(Xl::ExcelWorksheet);
    config.Add<KActionSsHtmlExcelDefineName>(Xl::ExcelName);
    config.Add<KActionSsHtmlOfficeDocumentSettings>(Office::OfficeDocumentSettings);
    config.Add<KActionSsHtmlOfficeShapelayout>(Office::ShapeLayout);
    config.Add<KActionSsBody>(Html::Body);
    config.Add<KActionSsHtmlDataValidation>(Xl::DataValidation);
}
