#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mht/archive_reader.h"

namespace mht {

// One resource of an archive. Header values are the archive's own bytes.
struct Part {
    // In lower case, without parameters.
    std::string contentType;
    std::string transferEncoding;
    std::string location;
    // Without its angle brackets.
    std::string contentId;
    // Where the body lies in the archive, still encoded.
    uint64_t bodyStart = 0;
    uint64_t bodyEnd = 0;
    // The charset parameter of the content type, as written; empty for none.
    std::string charset;

    bool IsPage() const { return contentType.starts_with("text/html"); }
    bool IsStyleSheet() const { return contentType.starts_with("text/css"); }
    bool MayHoldLinks() const { return IsPage() || IsStyleSheet() || contentType.starts_with("text/xml"); }
};

// How much of a file's start SniffMhtHeader looks at.
inline constexpr size_t kSniffedBytes = 4096;

// True when the whole lines of the text hold a MIME version and a content type or a boundary.
bool SniffMhtHeader(std::string_view start);

// The parts in archive order, those of nested multiparts among them. Throws E_UNEXPECTED for a message without a body
// or a content type, and E_OUTOFMEMORY for one with absurdly many parts.
std::vector<Part> ParseMessage(ArchiveReader& archive);

// Of the parts with one location, or without a location and with one id, keeps the first.
void DropDuplicateParts(std::vector<Part>& parts);

}  // namespace mht
