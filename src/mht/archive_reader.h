#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "win32/com_ptr.h"
#include "win32/stream.h"

namespace mht {

// Reads an archive from its file a piece at a time, so that no part of it need be held whole: first line by line,
// knowing where each line starts, then the bytes between two offsets. Throws E_UNEXPECTED when a read fails.
class ArchiveReader {
public:
    struct Line {
        // Without its line feed and trailing blanks; valid until the next read.
        std::string_view text;
        // The line goes on beyond the text with more than blanks.
        bool isCut = false;
    };

    // Reads from the stream's start.
    explicit ArchiveReader(KComPtr<IStream> archive);

    uint64_t Size() const { return size_; }
    // Where the next line starts.
    uint64_t Position() const { return bufferStart_ + next_; }
    bool AtEnd() const { return Position() >= size_; }
    // The last one or two bytes before Position(); empty at the start.
    std::string_view BytesBefore() const { return {ending_, endingSize_}; }

    // Keeps at most `kept` bytes of the line's text, for lines that matter only by their start.
    Line ReadLine(size_t kept = SIZE_MAX);
    // Passes over whole lines up to the next one that starts with `first`, or to the end. Starts at a line's start.
    void SkipToLineStartingWith(char first);

    // Hands the bytes of [start, end) to `take` in pieces. Lines are read from `end` on afterwards.
    void ReadRange(uint64_t start, uint64_t end, const std::function<void(std::string_view)>& take);
    std::string ReadRange(uint64_t start, uint64_t end);

private:
    // False at the end of the file.
    bool Refill();
    void Consumed(std::string_view bytes);

    KComPtr<IStream> archive_;
    uint64_t size_ = 0;
    std::string buffer_;
    uint64_t bufferStart_ = 0;
    size_t next_ = 0;
    // A line that runs across buffers.
    std::string line_;
    char ending_[2] = {};
    size_t endingSize_ = 0;
};

}  // namespace mht
