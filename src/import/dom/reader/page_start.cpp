/*
 * Locates the start of the markup and the address in a clipboard header by scanning raw bytes,
 * ignoring case. FindPageStart slides a window over the whole stream until a tag settles the
 * answer, while ReadSourceUrl reads one bounded piece. Both fill their buffer through ReadMore and
 * rewind first, so they can be called in either order.
 */
#include "import/dom/reader/page_start.h"

#include "base/check.h"
#include "base/text/text.h"

namespace {

// Appends `count` bytes, or fewer at the end of the stream. Answers how many.
size_t ReadMore(IStream& stream, std::string& bytes, size_t count) {
    const size_t start = bytes.size();
    bytes.resize(start + count);
    size_t total = 0;
    ULONG read = 0;
    // A stream may give fewer bytes than asked for before its end, so only a read of nothing
    // counts as the end.
    do {
        ThrowIfFailed(stream.Read(bytes.data() + start + total, static_cast<ULONG>(count - total), &read));
        total += read;
    } while (read > 0 && total < count);
    bytes.resize(start + total);
    return total;
}

// Enough for "<", the longest name looked for, and the character behind it.
constexpr size_t kLongestTag = 8;

// `text` starts with "<".
bool StartsWithContentTag(std::string_view text) {
    constexpr std::string_view kNames[] = {"body", "table", "tr", "td", "th", "div", "p",  "pre", "ul",
                                           "ol",   "li",    "h1", "h2", "h3", "h4",  "h5", "h6",  "span"};
    const std::string_view head = text.substr(1, kLongestTag - 1);
    // A name counts only with a delimiter behind it: "<table>" gives "table", "<tablet>" gives
    // "tablet" and matches nothing. A tag cut off by the end of the window has no delimiter yet
    // and is met again with the next block.
    const size_t end = head.find_first_of(" \t\r\n/>");
    return end != std::string_view::npos &&
           std::ranges::any_of(kNames, [&](std::string_view name) { return EqualsNoCase(head.substr(0, end), name); });
}

}  // namespace

uint64_t FindPageStart(IStream& page) {
    constexpr size_t kBlockSize = 16 << 10;

    ThrowIfFailed(page.Seek(0, STREAM_SEEK_SET, nullptr));
    std::string window;
    uint64_t windowStart = 0;
    while (ReadMore(page, window, kBlockSize) > 0) {
        for (size_t at = window.find('<'); at != std::string::npos; at = window.find('<', at + 1)) {
            const std::string_view tag = std::string_view(window).substr(at);
            if (StartsWithNoCase(tag, "<html"))
                return windowStart + at;
            if (StartsWithContentTag(tag))
                return 0;
        }
        // A tag may lie across two blocks.
        const size_t searched = window.size() - std::min(window.size(), kLongestTag);
        // The last 8 bytes stay for the next round. After a first block of 16384 bytes windowStart
        // becomes 16376, so a "<html" at offset 16380 is then found at 4 and still answered as
        // 16380.
        window.erase(0, searched);
        windowStart += searched;
    }
    return 0;
}

std::string ReadSourceUrl(IStream& page) {
    constexpr std::string_view kLabel = "SourceURL:";
    constexpr size_t kHeaderSize = 2048;
    constexpr size_t kLongestUrl = 5000;

    ThrowIfFailed(page.Seek(0, STREAM_SEEK_SET, nullptr));
    std::string start;
    // A label may begin as late as byte 2047, and this size still leaves room for all of it and
    // the longest address.
    ReadMore(page, start, kHeaderSize + kLabel.size() + kLongestUrl);

    const size_t label = FindNoCase(start, kLabel);
    if (label >= kHeaderSize)
        return {};
    const std::string_view rest = std::string_view(start).substr(label + kLabel.size(), kLongestUrl);
    constexpr char kStops[] = {'\r', '\n', '<', '\0'};
    // The count is passed because the stops include a null character, which would otherwise end
    // the list. Without a stop, all of the bounded rest is taken.
    return std::string(Trim(rest.substr(0, rest.find_first_of(kStops, 0, std::size(kStops)))));
}
