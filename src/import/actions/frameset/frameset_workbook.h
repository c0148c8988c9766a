#pragma once

// A workbook of several sheets is saved as a frameset: a main page that lists the sheets, and a file for each.

#include "import/dom/document.h"

bool IsFramesetWorkbook(const RFDocument& document);

// A new document with the workbook's settings and, in the place of each x:ExcelWorksheet, the html element of its file,
// with the attributes name, src and type. A sheet whose file cannot be read gets an html element with only its name.
// Null when `document` is no frameset. Unless `archiveFolder` is empty, only files inside it are read.
RefPtr<RFDocument> ImportFramesetWorkbook(RFDocument& document, WStringView mainPath, WStringView archiveFolder = {});
