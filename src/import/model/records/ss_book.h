#pragma once

#include <vector>

#include "import/model/records/book_settings.h"
#include "import/model/records/ss_color.h"
#include "import/model/records/ss_font.h"
#include "import/model/records/ss_sheet.h"
#include "import/model/records/ss_xf.h"
#include "import/model/records/unfilled_records.h"

// The workbook: the only child of a spreadsheet model's root. The pointers lead to its children and are never null.
struct SsBook : SsRecord<Record::Book> {
    // Adds an empty sheet after the last one.
    SsSheet& AddSheet();

    SsCustomSummaryInfoTbl* const customProperties = &AppendNew<SsCustomSummaryInfoTbl>();
    SsColorTbl* const colors = &AppendNew<SsColorTbl>();
    SsFontTbl* const fonts = &AppendNew<SsFontTbl>();
    SsXfTbl* const formats = &AppendNew<SsXfTbl>();
    SsSSTbl* const sharedStrings = &AppendNew<SsSSTbl>();
    RFArrayNode<SsName>* const names = &AppendNew<RFArrayNode<SsName>>();
    RFArrayNode<SsWndinfo>* const windows = &AppendNew<RFArrayNode<SsWndinfo>>();
    RFArrayNode<SsclrScheme>* const colorSchemes = &AppendNew<RFArrayNode<SsclrScheme>>();
    SsBookProtect* const protection = &AppendNew<SsBookProtect>();
    SsCalc* const calculation = &AppendNew<SsCalc>();
    SsBookOpt* const options = &AppendNew<SsBookOpt>();
    SsfileProtect* const fileProtection = &AppendNew<SsfileProtect>();
    SsStyleTbl* const styles = &AppendNew<SsStyleTbl>();
    RFArrayNode<SsSupBook>* const externalBooks = &AppendNew<RFArrayNode<SsSupBook>>();
    std::vector<SsSheet*> sheets;

    // The page declared the Excel namespace: its cells say what they hold, and their text is not to be guessed at.
    bool excelNamespace = false;
    // Cleared when the page is known to hold no drawing and no picture, which then need not be looked for.
    bool mayHoldDrawings = true;
};
