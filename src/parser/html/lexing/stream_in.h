#pragma once

#include <string>
#include <vector>

#include "parser/html/lexing/char_class.h"
#include "parser/html/settings.h"

struct IStream;

namespace html {

// Where a page comes from: a stream, read from its current position, or else bytes in memory.
struct PageSource {
    IStream* stream = nullptr;
    std::string_view bytes;
};

// The lexer's input. It turns the page, a block at a time, into well-formed UTF-8 without a byte-order mark, in which
// line ends are line feeds, tabs are spaces and control characters are gone. Markup is ASCII, so the lexer reads that
// as bytes, and takes the text in between by whole runs.
class StreamIn {
public:
    static constexpr int kEnd = -1;
    // How many bytes past its end a run that TakeRun gives can be read, which lets a name be loaded a word at a time.
    static constexpr size_t kReadAhead = 8;

    StreamIn(PageSource source, const Settings& settings);
    StreamIn(const StreamIn&) = delete;

    // The byte that lies `ahead` bytes on, or kEnd.
    int Peek(size_t ahead = 0) {
        if (ahead < Buffered() || Buffer(ahead + 1)) [[likely]]
            return static_cast<unsigned char>(next_[ahead]);
        return kEnd;
    }

    // Passes bytes that Peek has shown.
    void Skip(size_t count = 1) { next_ += count; }

    int NextChar() {
        const int c = Peek();
        if (c != kEnd)
            Skip();
        return c;
    }

    bool Consume(char wanted) {
        const bool found = Peek() == wanted;
        if (found)
            Skip();
        return found;
    }
    bool Consume(std::string_view wanted);

    // The next `count` bytes, or all that are left. Like TakeRun's result, the view lasts until the next call.
    std::string_view PeekText(size_t count);

    // Takes the bytes up to the first that is not in the set.
    std::string_view TakeRun(const ByteSet& set) {
        const char* last = EndOfRun(next_, set);
        if (last == end_) [[unlikely]]
            return TakeRunAcrossBlocks(set);
        const std::string_view run(next_, static_cast<size_t>(last - next_));
        next_ = last;
        return run;
    }

    // The run of bytes in the set that starts `ahead` bytes on. Nothing is taken; the view lasts until the next call.
    std::string_view PeekRun(size_t ahead, const ByteSet& set) {
        if (ahead < Buffered()) [[likely]] {
            const char* const first = next_ + ahead;
            if (const char* last = EndOfRun(first, set); last != end_) [[likely]]
                return {first, static_cast<size_t>(last - first)};
        }
        return PeekRunAcrossBlocks(ahead, set);
    }

    // The buffered text from the next byte on, for a reader that scans it itself. It ends in a 0 byte at Limit(), and
    // holds no other. Nothing is buffered anew while the reader has these.
    const char* Cursor() const { return next_; }
    const char* Limit() const { return end_; }
    // Takes the bytes up to `to`, which lies in the buffered text.
    void SkipTo(const char* to) { next_ = to; }

    // The buffered text is followed by a 0 byte, which ends every run, so four bytes can be tested before each step.
    static const char* EndOfRun(const char* text, const ByteSet& set) {
        for (;; text += 4) {
            if (!set.Has(static_cast<unsigned char>(text[0])))
                return text;
            if (!set.Has(static_cast<unsigned char>(text[1])))
                return text + 1;
            if (!set.Has(static_cast<unsigned char>(text[2])))
                return text + 2;
            if (!set.Has(static_cast<unsigned char>(text[3])))
                return text + 3;
        }
    }

    // Appends the bytes before the terminator to `out` and takes that too. False when the input ends first.
    bool TakeUntil(std::string_view terminator, std::string& out);

    // How far ahead the text next stands, from `ahead` bytes on; npos when it never does. Nothing is taken.
    size_t Find(std::string_view wanted, size_t ahead = 0);

    // How much of the page has been decoded so far.
    uint64_t DecodedBytes() const { return rawRead_ - raw_.size(); }

    // Where the next byte stood in the page, counted from where reading began. Only known after TrackOffsets, which
    // must come before the first read.
    void TrackOffsets() { anchors_.push_back({0, DecodedBytes()}); }
    uint64_t SourceOffset() const;

private:
    enum class Iso2022State { Ascii, Escape, EscapeDollar, EscapeDollarBracket, EscapeBracket, NonAscii };

    // From this place in the decoded text up to the next anchor, each byte stands for one byte of the page.
    struct Anchor {
        uint64_t decoded;
        uint64_t raw;
    };

    size_t Buffered() const { return static_cast<size_t>(end_ - next_); }

    std::string_view TakeRunAcrossBlocks(const ByteSet& set);
    std::string_view PeekRunAcrossBlocks(size_t ahead, const ByteSet& set);
    bool Buffer(size_t count);
    bool DecodeBlock();
    char* MakeRoom(size_t rawSize);
    void ReadBlock();
    void SkipByteOrderMark();
    char* CopyPlainAscii(char* out, size_t limit);
    char* WriteChar(char32_t code, char* out);
    void CountColumns(const char* upTo);

    unsigned char TakeRawByte();
    char32_t DecodeChar();
    char32_t DecodeUtf8();
    char32_t DecodeUtf16();
    char32_t DecodeIso2022();

    // Null once it has given its last byte.
    IStream* stream_;
    std::vector<char> rawBuffer_;
    // Read, but not yet decoded.
    std::string_view raw_;
    uint64_t rawRead_;

    HtmlEncoding encoding_;
    Iso2022State iso2022State_ = Iso2022State::Ascii;
    bool afterCarriageReturn_ = false;

    std::vector<char> decoded_;
    // How much decoded text went before the start of the buffer.
    uint64_t decodedBefore_ = 0;
    const char* next_ = "";
    const char* end_ = next_;

    size_t tabSize_;
    // Only a tab needs the column, so it is counted late: this is the column, from 0, at `columnCountedTo_`.
    size_t column_ = 0;
    const char* columnCountedTo_ = nullptr;

    std::vector<Anchor> anchors_;
};

}  // namespace html
