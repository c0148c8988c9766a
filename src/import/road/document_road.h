#pragma once

#include "import/dom/document.h"
#include "ovhtmrw/filter.h"

struct HtmlImportOptions {
    ImportMode mode = ImportMode::ModelWithVml;
    // Unless there are none, these replace the colours of the page's palette.
    std::span<const COLORREF> palette;
    // For a page that came out of an archive: no sheet is read from outside this folder.
    WStringView archiveFolder;
};

// The document road: parses the page, reads it into a document and runs the passes that make the spreadsheet model.
// `result` is left alone on failure: E_FAIL for a source that cannot be read or holds no page, E_OUTOFMEMORY also for
// a page that asks for a grid out of all proportion.
HRESULT ImportHtml(const FilterMedium& source, const HtmlImportOptions& options, RefPtr<RFDocument>& result) noexcept;

// The model of the part of a streamed page before its first table, which gives the book its styles and settings. The
// page is UTF-8, and its links are found from where the streamed page lies. Null when it cannot be read.
RefPtr<RFDocument> ReadPageHead(std::string_view page, WStringView baseUrl);
