/*
 * Cuts written pages into the parts that tests compare, by the byte offsets in the page's own
 * header or by the markers around the style sheet.
 */
#include "support/written_page.h"

#include "base/check.h"

namespace {

// A line break leaves no space behind: "a  b\r\nc" becomes "a bc".
std::string Compact(std::string_view text) {
    std::string compact;
    for (const char c : text) {
        if (c != '\r' && c != '\n' && !(c == ' ' && compact.ends_with(' ')))
            compact += c;
    }
    return compact;
}

}  // namespace

MemoryPage::MemoryPage() : block_(GlobalAlloc(GHND, 0)) {
    CheckOrThrow(block_ != nullptr, E_OUTOFMEMORY);
    // With false, releasing the stream does not free the memory, which belongs to block_.
    ThrowIfFailed(CreateStreamOnHGlobal(block_.get(), false, stream_.Put()));
}

size_t HeaderOffset(const std::string& page, const std::string& label) {
    // The number is ten digits wide with leading zeros: StartHTML:0000000105 gives 105.
    return std::stoul(page.substr(page.find(label + ':') + label.size() + 1, 10));
}

std::string FragmentOf(const std::string& page) {
    const size_t start = HeaderOffset(page, "StartFragment");
    return Compact(page.substr(start, HeaderOffset(page, "EndFragment") - start));
}

std::string StyleSheetOf(const std::string& page) {
    const size_t start = page.find("<!--", page.find("<style>")) + 4;
    return Compact(page.substr(start, page.rfind("-->\r\n</style>") - start));
}

std::string PngHeader(uint8_t width, uint8_t height) {
    // The length is explicit because the bytes contain zeros, at which a C string would end. Width
    // and height are big-endian, so 19 and 23 are their lowest bytes.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0W\0\0\0H\x08\x02\0\0\0crc!", 33);
    bytes[19] = static_cast<char>(width);
    bytes[23] = static_cast<char>(height);
    return bytes;
}
