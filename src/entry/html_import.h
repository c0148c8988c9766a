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

// _trfm_ss_HtmlImport for callers inside the filter. `result` is left alone on failure: E_FAIL for a source that cannot
// be read or holds no page, E_OUTOFMEMORY also for a page that asks for a grid out of all proportion.
HRESULT ImportHtml(const FilterMedium& source, const HtmlImportOptions& options, RefPtr<RFDocument>& result) noexcept;
