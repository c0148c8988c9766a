// Opens any bytes as a page or an archive, by the document road and by the streaming road, and prints the workbooks.

#include <cstdlib>

#include "base/objects/object_base.h"
#include "support/both_roads.h"
#include "support/files.h"

namespace {

void Open(const std::string& path) {
    try {
        ToJson(*ImportFile(path));
    } catch (const host::Failure&) {
        // To refuse a file is an answer too.
    }
    if (const KComPtr<host::Workbook> streamed = StreamFile(path))
        ToJson(*streamed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ScratchFolder folder;
    Open(folder.Write("page.htm", {reinterpret_cast<const char*>(data), size}));
    if (GetObjectCount() != 0)
        std::abort();
    return 0;
}
