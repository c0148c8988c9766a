/*
 * Decodes the bytes of a page, from memory or a stream, into UTF-8 text that the lexer scans in a
 * buffer. Buffer calls DecodeBlock until enough text is at hand; that refills the raw bytes, makes
 * room, copies plain ASCII in bulk and sends other characters through DecodeChar and WriteChar,
 * which also settles line ends, tabs and control characters. Decoding moves the unread text and
 * may reallocate the buffer, so pointers and views into it hold only until the next block.
 */
#include "parser/html/lexing/stream_in.h"

#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "parser/decode/unicode.h"
#include "parser/html/lexing/legacy_characters.h"
#include "parser/html/parse_failure.h"
#include "win32/stream.h"

namespace html {
namespace {

constexpr size_t kBlockSize = 16 * 1024;
// The most bytes that one character takes in the page, and in the decoded text.
constexpr size_t kLongestRawChar = 6;
constexpr size_t kLongestUtf8Char = 4;

// WriteChar writes nothing for 0, so the only 0 byte that scanners meet is the one after the text.
constexpr char32_t kDropped = 0;
constexpr char32_t kVerticalTab = 0x0B;
constexpr char32_t kEscape = 0x1B;
constexpr char32_t kRecordSeparator = 0x1E;

struct ByteOrderMark {
    std::string_view bytes;
    HtmlEncoding encoding;
};

constexpr ByteOrderMark kByteOrderMarks[] = {
    {"\xFE\xFF", HtmlEncoding::Utf16BigEndian},
    {"\xFF\xFE", HtmlEncoding::Utf16LittleEndian},
    {"\xEF\xBB\xBF", HtmlEncoding::Utf8},
};

// A tab or a carriage return is left out because WriteChar must turn it into something else.
bool IsPlainAscii(unsigned char byte) {
    return (byte >= ' ' && byte < 0x80) || byte == '\n';
}

// How many of the eight bytes come before the first that is a control character or not ASCII.
size_t CountPrintableAscii(uint64_t word) {
    static_assert(std::endian::native == std::endian::little);
    constexpr uint64_t kEachByte = 0x0101010101010101;
    // Taking ' ' from a byte below it sets its top bit. The borrow can spoil only later bytes, so
    // the first mark is exact. In "ab\ncdefg" it is bit 23, giving 2; with no mark, 64 / 8 gives
    // 8.
    const uint64_t others = ((word - kEachByte * ' ') | word) & kEachByte * 0x80;
    return static_cast<size_t>(std::countr_zero(others)) / 8;
}

char* CodeToUtf8(char32_t code, char* out) {
    // U+00E9 has one follower: 0xC0 | 3 gives 0xC3, then 0x80 | 0x29 gives 0xA9.
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int followers = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    *out++ = static_cast<char>(kLeadMarks[followers] | code >> 6 * followers);
    for (int shift = 6 * (followers - 1); shift >= 0; shift -= 6)
        *out++ = static_cast<char>(0x80 | (code >> shift & 0x3F));
    return out;
}

}  // namespace

StreamIn::StreamIn(PageSource source, const Settings& settings)
    : stream_(source.stream),
      raw_(source.bytes),
      rawRead_(raw_.size()),
      encoding_(settings.inputEncoding),
      tabSize_(static_cast<size_t>(std::max(settings.tabSize, 1))) {
    // A stream may hand over a byte at a time; this gathers enough for the longest mark before it
    // is looked for.
    ReadBlock();
    // The mark overrides the setting: a page set as UTF-8 that starts with FF FE is read as
    // little-endian UTF-16.
    if (encoding_ == HtmlEncoding::Utf8 || IsUtf16(encoding_))
        SkipByteOrderMark();
}

bool StreamIn::Consume(std::string_view wanted) {
    const bool found = PeekText(wanted.size()) == wanted;
    if (found)
        Skip(wanted.size());
    return found;
}

std::string_view StreamIn::PeekText(size_t count) {
    // A false result is no error here: near the end of the input the view is just shorter than
    // asked.
    Buffer(count);
    return {next_, std::min(count, Buffered())};
}

bool StreamIn::TakeUntil(std::string_view terminator, std::string& out) {
    // With "ab--" buffered and "-->" wanted, "ab" is taken and "--" stays, so the next call of
    // Buffer must fetch more. The terminator itself is taken but not appended.
    while (Buffer(terminator.size())) {
        const std::string_view buffered(next_, Buffered());
        const size_t found = buffered.find(terminator);
        // A terminator may begin in the last bytes of the block.
        const size_t length = found != buffered.npos ? found : buffered.size() - (terminator.size() - 1);
        out += buffered.substr(0, length);
        Skip(length);
        if (found != buffered.npos)
            return Consume(terminator);
    }
    // Fewer bytes are left than the terminator has, so they are plain content.
    out.append(next_, end_);
    next_ = end_;
    return false;
}

size_t StreamIn::Find(std::string_view wanted, size_t ahead) {
    while (Buffer(ahead + wanted.size())) {
        if (const size_t found = std::string_view(next_, Buffered()).find(wanted, ahead); found != wanted.npos)
            return found;
        // Goes on where a match could still straddle the end of the buffered text. Offsets count
        // from the read position, so they survive the move when more is decoded.
        ahead = Buffered() - (wanted.size() - 1);
    }
    return wanted.npos;
}

uint64_t StreamIn::SourceOffset() const {
    const uint64_t position = decodedBefore_ + (decoded_.empty() ? 0 : static_cast<size_t>(next_ - decoded_.data()));
    const auto isPassed = [position](const Anchor& anchor) { return anchor.decoded <= position; };
    // Needs an anchor at or before the position. From there on, both sides advance byte for byte:
    // with decoded 10 and raw 12, position 15 gives 17.
    const Anchor& anchor = *std::prev(std::partition_point(anchors_.begin(), anchors_.end(), isPassed));
    return anchor.raw + (position - anchor.decoded);
}

std::string_view StreamIn::TakeRunAcrossBlocks(const ByteSet& set) {
    // Starts from the premise that all the buffered text is in the set, and goes on for as long as
    // the run reaches the end of what is buffered.
    size_t length = Buffered();
    while (length == Buffered() && Buffer(length + 1))
        length = static_cast<size_t>(EndOfRun(next_ + length, set) - next_);
    return {std::exchange(next_, next_ + length), length};
}

std::string_view StreamIn::PeekRunAcrossBlocks(size_t ahead, const ByteSet& set) {
    size_t end = ahead;
    // Counted in offsets, as looking ahead may move the text.
    while (set.Has(Peek(end)))
        ++end;
    return {next_ + ahead, end - ahead};
}

bool StreamIn::Buffer(size_t count) {
    // A block can decode to nothing, when all its characters are dropped, so one may not be
    // enough.
    while (Buffered() < count) {
        if (!DecodeBlock())
            return false;
    }
    return true;
}

bool StreamIn::DecodeBlock() {
    // While the stream lasts this leaves at least six bytes, so the size below is at least 1 and
    // each call gets further.
    ReadBlock();
    if (raw_.empty())
        return false;
    // While the stream has more, a character that starts in the last bytes read may be incomplete.
    const size_t size = std::min(kBlockSize, stream_ ? raw_.size() - (kLongestRawChar - 1) : raw_.size());
    const char* const stop = raw_.data() + size;
    // In the other encodings a byte that looks like ASCII may be part of a longer character.
    const bool isAsciiItself = !IsUtf16(encoding_) && encoding_ != HtmlEncoding::Iso2022;

    char* out = MakeRoom(size);
    columnCountedTo_ = out;
    // The last character may reach past the stop, so this can't be a test for equality.
    while (raw_.data() < stop) {
        // A line feed right after a carriage return must go through WriteChar, which drops it.
        if (isAsciiItself && !afterCarriageReturn_ && IsPlainAscii(raw_.front())) {
            out = CopyPlainAscii(out, static_cast<size_t>(stop - raw_.data()));
            continue;
        }
        out = WriteChar(DecodeChar(), out);
        // Recorded only once a first anchor has been set. Text copied in bulk needs none, since
        // its lengths in the page and in the buffer are equal.
        if (!anchors_.empty())
            anchors_.push_back({decodedBefore_ + static_cast<size_t>(out - decoded_.data()), DecodedBytes()});
    }
    // The columns of this block must be counted before the next one moves the text.
    CountColumns(out);
    *out = 0;
    end_ = out;
    return true;
}

// Moves the unread text to the front of the buffer, and gives the place for what that many more bytes decode to.
char* StreamIn::MakeRoom(size_t rawSize) {
    const size_t unread = Buffered();
    if (!decoded_.empty() && next_ != decoded_.data()) {
        // What is thrown away here still counts towards the positions that SourceOffset works out.
        decodedBefore_ += static_cast<size_t>(next_ - decoded_.data());
        std::memmove(decoded_.data(), next_, unread);
    }
    // The text ends in a 0 byte, and after that the room that kReadAhead promises.
    const size_t needed = unread + rawSize * std::max(kLongestUtf8Char, tabSize_) + 1 + kReadAhead;
    if (decoded_.size() < needed)
        decoded_.resize(needed);
    // Set after the resize, which may have moved the buffer.
    next_ = decoded_.data();
    return decoded_.data() + unread;
}

// Reads on until a whole character is at hand, or the stream has no more.
void StreamIn::ReadBlock() {
    while (stream_ && raw_.size() < kLongestRawChar) {
        // The size is the same each time, so raw bytes already lying in the buffer are not moved
        // by this. At most five are left over, and a whole block fits behind them.
        rawBuffer_.resize(kLongestRawChar + kBlockSize);
        if (!raw_.empty())
            std::memmove(rawBuffer_.data(), raw_.data(), raw_.size());
        ULONG read = 0;
        if (FAILED(stream_->Read(rawBuffer_.data() + raw_.size(), kBlockSize, &read)))
            throw kHtmlParseFailed;
        raw_ = {rawBuffer_.data(), raw_.size() + read};
        rawRead_ += read;
        // From here on no more is read, and DecodeBlock no longer holds back the last bytes.
        if (read == 0)
            stream_ = nullptr;
    }
}

void StreamIn::SkipByteOrderMark() {
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (raw_.starts_with(mark.bytes)) {
            raw_.remove_prefix(mark.bytes.size());
            encoding_ = mark.encoding;
            return;
        }
    }
}

// Most of any page needs no decoding, and goes sixteen bytes at a time.
char* StreamIn::CopyPlainAscii(char* out, size_t limit) {
    const char* const in = raw_.data();
    size_t length = 0;
#if defined(__SSE2__)
    // Printable ASCII is what is above ' ' - 1 as a signed byte.
    const __m128i beforeSpace = _mm_set1_epi8(' ' - 1);
    const __m128i lineFeed = _mm_set1_epi8('\n');
    while (limit - length >= sizeof(__m128i)) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + length));
        // All sixteen are stored before they are tested. Those after the plain ones are
        // overwritten by what is written next.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + length), bytes);
        const __m128i plain = _mm_or_si128(_mm_cmpgt_epi8(bytes, beforeSpace), _mm_cmpeq_epi8(bytes, lineFeed));
        const auto plainMask = static_cast<unsigned>(_mm_movemask_epi8(plain));
        if (plainMask != 0xFFFF) {
            // The lowest bit stands for the first byte, so the ones before the first zero count
            // the plain bytes.
            length += static_cast<size_t>(std::countr_one(plainMask));
            raw_.remove_prefix(length);
            return out + length;
        }
        length += sizeof(__m128i);
    }
#endif
    while (length < limit) {
        uint64_t word;
        if (limit - length >= sizeof word) {
            std::memcpy(&word, in + length, sizeof word);
            std::memcpy(out + length, &word, sizeof word);
            // A line feed ends this count too; the test below then copies it by itself, and the
            // loop returns to whole words.
            const size_t printable = CountPrintableAscii(word);
            length += printable;
            if (printable == sizeof word)
                continue;
        }
        if (!IsPlainAscii(in[length]))
            break;
        out[length] = in[length];
        ++length;
    }
    raw_.remove_prefix(length);
    return out + length;
}

char* StreamIn::WriteChar(char32_t code, char* out) {
    // Updated for every character, so that only a line feed directly after the carriage return is
    // dropped: "\r\n" gives one line break, "\r\r\n" two.
    const bool followsCarriageReturn = std::exchange(afterCarriageReturn_, code == '\r');
    if (code >= ' ')
        return CodeToUtf8(unicode::OrReplacement(code), out);
    switch (code) {
    case '\r':
        return CodeToUtf8('\n', out);
    case '\n':
        return followsCarriageReturn ? out : CodeToUtf8('\n', out);
    case '\t':
        // Brings the column up to this place first. With a tab size of 4, column 6 gives 2 spaces
        // and column 8 gives 4; the spaces are counted the next time.
        CountColumns(out);
        return std::fill_n(out, tabSize_ - column_ % tabSize_, ' ');
    case kVerticalTab:
    case kEscape:
    case kRecordSeparator:
        return CodeToUtf8(code, out);
    // Other control characters leave no trace in the text.
    default:
        return out;
    }
}

void StreamIn::CountColumns(const char* upTo) {
    std::string_view text(columnCountedTo_, static_cast<size_t>(upTo - columnCountedTo_));
    // Only what follows the last line feed matters; without one, the column carries on from the
    // earlier count.
    if (const size_t lineEnd = text.rfind('\n'); lineEnd != text.npos) {
        text.remove_prefix(lineEnd + 1);
        column_ = 0;
    }
    // Counts characters, not bytes, by skipping the continuation bytes of UTF-8.
    for (const unsigned char byte : text)
        column_ += !unicode::IsUtf8Continuation(byte) && byte != kEscape && byte != kRecordSeparator;
    columnCountedTo_ = upTo;
}

// The caller makes sure that a byte is left.
unsigned char StreamIn::TakeRawByte() {
    const auto byte = static_cast<unsigned char>(raw_.front());
    raw_.remove_prefix(1);
    return byte;
}

char32_t StreamIn::DecodeChar() {
    switch (encoding_) {
    case HtmlEncoding::Utf8:
        return DecodeUtf8();
    case HtmlEncoding::Raw:
        return TakeRawByte();
    case HtmlEncoding::Iso2022:
        return DecodeIso2022();
    case HtmlEncoding::MacRoman:
        return MacRomanToUnicode(TakeRawByte());
    default:
        return C1ToWindows1252(IsUtf16(encoding_) ? DecodeUtf16() : TakeRawByte());
    }
}

// A malformed sequence gives one U+FFFD, however long its first byte says it is.
char32_t StreamIn::DecodeUtf8() {
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const unsigned char lead = TakeRawByte();
    // The ones at the top of the first byte give the length: 0xE2 is 11100010, so 3. A length of 1
    // is a continuation byte with nothing before it.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length > kLongestRawChar)
        return unicode::kReplacementCharacter;
    char32_t code = lead & 0x7F >> length;
    for (size_t taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence is not taken, so C3 41 gives U+FFFD and then 'A'.
        if (raw_.empty() || !unicode::IsUtf8Continuation(raw_.front()))
            return unicode::kReplacementCharacter;
        code = code << 6 | (TakeRawByte() & 0x3F);
    }
    // Also refuses a character written longer than it need be, such as C0 AF for '/'. The length
    // is tested first because the table ends at 4.
    return length <= kLongestUtf8Char && code >= kLeastOfLength[length] ? code : unicode::kReplacementCharacter;
}

char32_t StreamIn::DecodeUtf16() {
    const auto takeUnit = [this]() -> char32_t {
        const char32_t first = raw_.empty() ? 0 : TakeRawByte();
        // An odd byte at the end of the page makes no unit.
        if (raw_.empty())
            return kDropped;
        const char32_t second = TakeRawByte();
        return encoding_ == HtmlEncoding::Utf16LittleEndian ? second << 8 | first : first << 8 | second;
    };
    const char32_t unit = takeUnit();
    if (!unicode::IsHighSurrogate(unit))
        return unit;
    const char32_t low = takeUnit();
    const char32_t code = unicode::JoinSurrogates(unit, low);
    // The last two code points of a plane, such as U+1FFFE and U+1FFFF, are dropped, as is a high
    // surrogate along with a following unit that is not its partner.
    const bool isNoncharacter = (code & 0xFFFE) == 0xFFFE;
    return unicode::IsLowSurrogate(low) && !isNoncharacter ? code : kDropped;
}

// The escape sequences stay in the text; bytes of a character set other than ASCII get their top bit set.
char32_t StreamIn::DecodeIso2022() {
    using enum Iso2022State;
    const unsigned char byte = TakeRawByte();
    if (byte == kEscape) {
        iso2022State_ = Escape;
        return byte;
    }
    // After ESC $ B the state is NonAscii, with the B itself unchanged; the bytes 24 22 then
    // become A4 A2, until the next escape.
    switch (iso2022State_) {
    case Escape:
        iso2022State_ = byte == '$' ? EscapeDollar : byte == '(' ? EscapeBracket : Ascii;
        break;
    case EscapeDollar:
        iso2022State_ = byte == '(' ? EscapeDollarBracket : NonAscii;
        break;
    case EscapeDollarBracket:
        iso2022State_ = NonAscii;
        break;
    case EscapeBracket:
    case Ascii:
        iso2022State_ = Ascii;
        break;
    case NonAscii:
        return byte | 0x80;
    }
    return byte;
}

}  // namespace html
