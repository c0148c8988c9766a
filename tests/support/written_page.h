#pragma once

// Takes the pages that the filter writes apart.

#include <string>
#include <string_view>

#include "win32/com_ptr.h"
#include "win32/stream.h"

// A stream in memory, and what has been written to it.
class MemoryPage {
public:
    MemoryPage();

    HGLOBAL Block() const { return block_.get(); }
    IStream& Stream() const { return *stream_; }
    std::string Bytes() const { return std::string(GlobalView(block_.get())); }

private:
    GlobalBlock block_;
    KComPtr<IStream> stream_;
};

// The number behind a label of the clipboard header, such as "StartHTML".
size_t HeaderOffset(const std::string& page, const std::string& label);

// The fragment that the header points to, and the rules of the style sheets. Both come without line breaks and with
// single spaces between attributes, to be easy to compare.
std::string FragmentOf(const std::string& page);
std::string StyleSheetOf(const std::string& page);

// The first bytes of a PNG file, which are all that it takes to tell its size.
std::string PngHeader(uint8_t width, uint8_t height);
