#pragma once

// Writes a document as UTF-8 behind the Windows HTML clipboard header. A failing stream throws RudException.

#include "base/io/buffered_stream.h"
#include "import/dom/document.h"

// The offsets count bytes from the start of the output. Those of the fragment stay 0 in a page without one.
struct HtmlWriteState {
    BufferedStream* out = nullptr;
    const RFDocument* doc = nullptr;
    int32_t startHtml = 0;
    int32_t endHtml = 0;
    int32_t startFragment = 0;
    int32_t endFragment = 0;
    bool writeHeader = true;
};

// Leaves room for the header and writes the html element; S_FALSE when the document has none.
HRESULT WriteHtmlTree(HtmlWriteState& state);

// Fills in the header and closes the stream.
void WriteClipboardHeader(HtmlWriteState& state);
