// Opens a page padded past the sizes from which the import reads ahead on threads of its own: past the streaming
// threshold the lookahead parses the page beside the importer, and past 2 MiB the page store touches its regions
// ahead while the document road builds the tree. The first byte picks the padding and the page's charset, so that
// the threads decode pages that are not UTF-8 too; the others make the page as the both-roads fuzzer does.
// Whatever the lookahead finds must make the importer give up.

#include <cstdlib>

#include "base/objects/object_base.h"
#include "entry/streaming_import.h"
#include "import/stream/give_up_lookahead.h"
#include "support/both_roads.h"
#include "support/files.h"
#include "support/markup_pieces.h"

namespace {

constexpr size_t kRegionsAheadFrom = 2 * 1024 * 1024;

constexpr const char* kCharsets[] = {
    "",
    "<meta charset=windows-1252>",
    "<meta http-equiv=Content-Type content='text/html; charset=shift_jis'>",
    // Encoded below.
    "",
};
constexpr size_t kUtf16 = 3;

std::string PageFor(uint8_t choice, std::string_view input) {
    const size_t charset = choice % std::size(kCharsets);
    std::string page = kCharsets[charset] + PageOf(input);
    const size_t size = (choice & 4) ? kRegionsAheadFrom + 1 : kStreamingThreshold + 1;
    page.append("\n<!--").append(size, ' ').append("-->\n");
    if (charset != kUtf16)
        return page;
    // Little-endian, with its mark: each byte stands for the character of that code.
    std::string wide = "\xFF\xFE";
    wide.reserve(2 * page.size() + 2);
    for (const char c : page)
        wide.append({c, '\0'});
    return wide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const ScratchFolder folder;
    const std::string path =
        folder.Write("page.htm", PageFor(data[0], {reinterpret_cast<const char*>(data) + 1, size - 1}));
    {
        const KComPtr<host::Workbook> streamed = StreamFile(path);
        if (streamed && GiveUpLookahead(Utf8ToWide(path)).Finish())
            std::abort();
    }
    try {
        ToJson(*ImportFile(path));
    } catch (const host::Failure&) {
        // To refuse a page is an answer too.
    }
    if (GetObjectCount() != 0)
        std::abort();
    return 0;
}
