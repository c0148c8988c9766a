// Streams a page and, unless that road gives up, checks that the document road builds the same workbook.
// Random bytes seldom make a table, so each byte from 0x80 on stands for a piece of markup (see PageOf).

#include <cstdio>
#include <cstdlib>

#include "support/both_roads.h"
#include "support/files.h"
#include "support/markup_pieces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ScratchFolder folder;
    const std::string page = PageOf({reinterpret_cast<const char*>(data), size});
    const std::string path = folder.Write("page.htm", page);
    const KComPtr<host::Workbook> streamed = StreamFile(path);
    if (!streamed)
        return 0;

    std::string built;
    try {
        built = JsonWithoutRestarts(*ImportFile(path));
    } catch (const host::Failure&) {
        // The document road refuses a page whose grid would not fit in memory.
        return 0;
    }
    if (const std::string json = JsonWithoutRestarts(*streamed); built != json) {
        std::fprintf(stderr, "%s\nstreamed:\n%s\nbuilt:\n%s", page.c_str(), json.c_str(), built.c_str());
        std::abort();
    }
    return 0;
}
