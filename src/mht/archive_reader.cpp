/*
 * Serves lines and byte ranges of a stream out of one buffer of at most 64 KiB. Both ways of
 * reading share its state: `bufferStart_` is the file offset of the buffer's first byte and
 * `next_` counts the bytes already used, so their sum is the position. ReadLine and
 * SkipToLineStartingWith advance `next_`, report what they pass to Consumed and call Refill when
 * the buffer is used up. ReadRange seeks and starts the buffer afresh.
 */
#include "mht/archive_reader.h"

#include "base/check.h"

namespace mht {
namespace {

constexpr size_t kPieceBytes = 64 << 10;
constexpr std::string_view kBlanks = " \t\r";

std::string_view TrimEnd(std::string_view text) {
    // For text of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the result
    // is empty.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

ArchiveReader::ArchiveReader(KComPtr<IStream> archive) : archive_(std::move(archive)) {
    STATSTG status{};
    CheckOrThrow(SUCCEEDED(archive_->Stat(&status)) && SUCCEEDED(archive_->Seek(0, STREAM_SEEK_SET, nullptr)),
                 E_UNEXPECTED);
    size_ = status.cbSize;
}

bool ArchiveReader::Refill() {
    // The old size has to be added before the resize, or every later offset would be wrong. Bytes
    // not yet used would be lost here, so callers first let `next_` reach the buffer's end.
    bufferStart_ += buffer_.size();
    buffer_.resize(kPieceBytes);
    ULONG read = 0;
    CheckOrThrow(SUCCEEDED(archive_->Read(buffer_.data(), static_cast<ULONG>(buffer_.size()), &read)), E_UNEXPECTED);
    buffer_.resize(read);
    next_ = 0;
    // A file that shrinks ends where the reads end.
    if (read == 0)
        size_ = bufferStart_;
    return read > 0;
}

// Remembers two bytes across calls, so a piece of one byte moves the older one down: after "\r" a
// piece "\n" leaves "\r\n", and a further "a" leaves "\na".
void ArchiveReader::Consumed(std::string_view bytes) {
    if (bytes.size() >= 2) {
        ending_[0] = bytes[bytes.size() - 2];
        ending_[1] = bytes.back();
        endingSize_ = 2;
    } else if (!bytes.empty()) {
        ending_[0] = endingSize_ ? ending_[endingSize_ - 1] : bytes[0];
        ending_[endingSize_ ? 1 : 0] = bytes[0];
        endingSize_ = endingSize_ ? 2 : 1;
    }
}

ArchiveReader::Line ArchiveReader::ReadLine(size_t kept) {
    line_.clear();
    bool isCut = false;
    bool isCopied = false;
    std::string_view whole;
    while (true) {
        if (next_ == buffer_.size() && !Refill())
            break;
        const std::string_view rest = std::string_view(buffer_).substr(next_);
        const size_t feed = rest.find('\n');
        const std::string_view piece = rest.substr(0, feed == rest.npos ? rest.size() : feed + 1);
        next_ += piece.size();
        Consumed(piece);
        const std::string_view text = piece.substr(0, piece.size() - (feed != rest.npos));
        // Most lines lie inside one buffer and are answered from there.
        if (!isCopied && feed != rest.npos && text.size() <= kept) {
            whole = text;
            break;
        }
        // The next Refill overwrites the buffer that `text` points into, so the line is gathered
        // in `line_` from here on. The flag also keeps its last piece from being answered as if it
        // were the whole line.
        isCopied = true;
        const size_t room = kept - std::min(kept, line_.size());
        line_ += text.substr(0, room);
        // With `kept` at 4, "abcdef" gives "abcd" and is cut, while "abcd" followed by two blanks
        // gives "abcd" and is not.
        if (text.size() > room)
            isCut |= text.substr(room).find_first_not_of(kBlanks) != text.npos;
        if (feed != rest.npos)
            break;
    }
    if (isCopied)
        whole = line_;
    // Blanks at the end of a cut text lie inside the line, so they stay.
    return {isCut ? whole : TrimEnd(whole), isCut};
}

// A body is mostly lines that cannot be boundary lines, and the byte that such a line starts with is rare elsewhere in
// most bodies, and never in base64. So the byte is looked for, rather than every line's end.
void ArchiveReader::SkipToLineStartingWith(char first) {
    for (bool atLineStart = true; next_ < buffer_.size() || Refill();) {
        const std::string_view rest = std::string_view(buffer_).substr(next_);
        for (size_t at = rest.find(first); at != rest.npos; at = rest.find(first, at + 1)) {
            // At the front of a buffer the byte before is gone, so `atLineStart` carries the
            // answer over from the previous buffer.
            if (at == 0 ? atLineStart : rest[at - 1] == '\n') {
                Consumed(rest.substr(0, at));
                next_ += at;
                return;
            }
        }
        Consumed(rest);
        next_ = buffer_.size();
        atLineStart = rest.back() == '\n';
    }
}

void ArchiveReader::ReadRange(uint64_t start, uint64_t end, const std::function<void(std::string_view)>& take) {
    CheckOrThrow(SUCCEEDED(archive_->Seek(static_cast<int64_t>(start), STREAM_SEEK_SET, nullptr)), E_UNEXPECTED);
    buffer_.clear();
    bufferStart_ = start;
    next_ = 0;
    // From 0 to 150000 the pieces are 65536, 65536 and 18928 bytes. An empty range reads nothing
    // and never calls `take`.
    while (bufferStart_ + buffer_.size() < end) {
        // The buffer keeps its size, and only the last piece may be shorter.
        const uint64_t wanted = std::min<uint64_t>(kPieceBytes, end - bufferStart_ - buffer_.size());
        bufferStart_ += buffer_.size();
        buffer_.resize(wanted);
        ULONG read = 0;
        CheckOrThrow(SUCCEEDED(archive_->Read(buffer_.data(), static_cast<ULONG>(wanted), &read)) && read == wanted,
                     E_UNEXPECTED);
        take(buffer_);
    }
    next_ = buffer_.size();
    // The bytes handed out were not passed to Consumed, so BytesBefore() is empty until more lines
    // are read.
    endingSize_ = 0;
}

std::string ArchiveReader::ReadRange(uint64_t start, uint64_t end) {
    std::string bytes;
    // A start beyond the end reserves nothing; a plain difference would wrap to a huge size.
    bytes.reserve(end - std::min(start, end));
    ReadRange(start, end, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

}  // namespace mht
