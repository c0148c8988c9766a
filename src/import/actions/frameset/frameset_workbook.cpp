/*
 * Recognizes the main page of a frameset workbook and merges it with its sheet files into one
 * document. The test needs a filled sheet list in the head and two marks among the head's direct
 * children. Only when it passes do the templates run, with one SheetFiles that loads the pages and
 * adds up their sizes.
 */
#include "import/actions/frameset/frameset_workbook.h"

#include "import/actions/frameset/frameset_templates.h"

namespace {

// One sheet is enough when it has a file of its own.
bool ListsSheetFiles(const RFNode& sheets) {
    const RFNode* first = sheets.FindChild(Xl::ExcelWorksheet);
    // Two sheets are enough even when the first names no file.
    return first && (first->FindChild(Xl::WorksheetSource) || first->FindNextSibling(Xl::ExcelWorksheet));
}

// The first list of sheets that is not empty.
const RFNode* FindSheetList(const RFNode& head) {
    for (const RFNode* island = head.FindChild(RFNodeID::Xml); island;
         island = island->FindNextSibling(RFNodeID::Xml)) {
        const RFNode* workbook = island->FindChild(Xl::ExcelWorkbook);
        const RFNode* sheets = workbook ? workbook->FindChild(Xl::ExcelWorksheets) : nullptr;
        if (sheets && sheets->FindChild(Xl::ExcelWorksheet))
            return sheets;
    }
    return nullptr;
}

// The two marks may come in either order, and a link with an href passes for the file list
// whatever its rel says.
bool HasFramesetMarks(const RFNode& head) {
    bool isMarked = false;
    bool hasFileList = false;
    for (const RFNode& child : head.Children()) {
        const auto* element = NodeCast<HtmlNode>(&child);
        if (element && element->Id() == Html::Meta)
            isMarked |= element->AttributeText(Attr::Name) == u"Excel Workbook Frameset";
        else if (element && element->Id() == Html::Link)
            hasFileList |= element->AttributeText(Attr::Rel) == u"File-List" || element->GetAttribute(Attr::Href);
    }
    return isMarked && hasFileList;
}

}  // namespace

bool IsFramesetWorkbook(const RFDocument& document) {
    const RFNode* html = document.FindChild(Html::Html);
    const RFNode* head = html ? html->FindChild(Html::Head) : nullptr;
    const RFNode* sheets = head ? FindSheetList(*head) : nullptr;
    // `sheets` was found inside `head`, so testing it first also makes `*head` valid.
    return sheets && ListsSheetFiles(*sheets) && HasFramesetMarks(*head);
}

RefPtr<RFDocument> ImportFramesetWorkbook(RFDocument& document, WStringView mainPath, WStringView archiveFolder) {
    if (!IsFramesetWorkbook(document))
        return nullptr;
    SheetFiles files(mainPath, archiveFolder);
    TsfmConfig config;
    BuildMultiShTemplates(config, files);
    const RefPtr<RFDocument> workbook = NodeCast<RFDocument>(RunTemplates(document, config).Get());
    // Added after the run, because the sheet files are loaded and counted while the templates
    // work.
    workbook->sourceSize.pageBytes = document.sourceSize.pageBytes + files.PageBytes();
    return workbook;
}
