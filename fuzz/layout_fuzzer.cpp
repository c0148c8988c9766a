// Any bytes as a page, through the reader and every pass of the document road.

#include "base/io/memory_blocks.h"
#include "import/road/document_road.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const KComPtr<IStream> page = CreateStreamFromBuffer({reinterpret_cast<const char*>(data), size});
    RefPtr<RFDocument> model;
    ImportHtml(FilterMedium::OfStream(page.Get()), {}, model);
    return 0;
}
