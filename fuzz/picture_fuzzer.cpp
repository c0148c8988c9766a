// Opens a page that shows a picture file beside it, as an image and as the picture of a shape, so that every reader of
// pictures and the inflation of compressed metafiles meet any bytes. The first byte says whether the others are
// compressed first, as a metafile that a page names is; left as they are, they reach the inflater damaged.

#include <zlib.h>

#include <cstdlib>

#include "base/objects/object_base.h"
#include "support/files.h"
#include "support/import.h"

namespace {

std::string Compressed(std::string_view bytes) {
    z_stream stream{};
    // 16 more window bits ask for the gzip wrapping.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        std::abort();
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        std::abort();
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

constexpr const char* kPage =
    "<html xmlns:v='urn:schemas-microsoft-com:vml' xmlns:o='urn:schemas-microsoft-com:office:office'>"
    "<head><style>v\\:* {behavior:url(#default#VML);}</style></head><body><table>"
    "<tr><td><img src='picture.emz'></td><td><img src='picture.emz' width=40 height=20></td></tr>"
    "<tr><td><v:shape style='position:absolute;width:30pt;height:20pt'>"
    "<v:imagedata src='picture.emz' croptop='.25' gain='1.25'/></v:shape></td></tr>"
    "</table></body></html>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const ScratchFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    folder.Write("picture.emz", (data[0] & 1) ? Compressed(bytes) : std::string(bytes));
    try {
        ToJson(*ImportFile(folder.Write("page.htm", kPage)));
    } catch (const host::Failure&) {
        // To refuse a page is an answer too.
    }
    if (GetObjectCount() != 0)
        std::abort();
    return 0;
}
