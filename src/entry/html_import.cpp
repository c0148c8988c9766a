// The export that runs the document road for the host.

#include "import/road/document_road.h"

HRESULT _trfm_ss_HtmlImport(const FilterMedium* source, RFDocument** document, ImportMode mode,
                            const COLORREF* paletteColors, int count) {
    if (!source || !document)
        return E_INVALIDARG;
    HtmlImportOptions options{mode};
    // A null pointer or a count of zero or less leaves the palette option empty.
    if (paletteColors && count > 0)
        options.palette = {paletteColors, static_cast<size_t>(count)};

    // `*document` is written only on success; Detach then passes the reference on to the caller.
    RefPtr<RFDocument> result;
    const HRESULT imported = ImportHtml(*source, options, result);
    if (SUCCEEDED(imported))
        *document = result.Detach();
    return imported;
}
