#include "mht/transfer_decoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "base/text/text.h"

namespace mht {
namespace {

constexpr int8_t kNotBase64 = -1;

constexpr std::array<int8_t, 256> kBase64Values = [] {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<int8_t, 256> values{};
    values.fill(kNotBase64);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        values[kAlphabet[i]] = static_cast<int8_t>(i);
    return values;
}();

constexpr int8_t kNotHex = -1;

constexpr std::array<int8_t, 256> kHexValues = [] {
    std::array<int8_t, 256> values{};
    for (size_t c = 0; c < values.size(); ++c)
        values[c] = static_cast<int8_t>(HexDigitValue(static_cast<char32_t>(c), kNotHex));
    return values;
}();

struct EncodedWord {
    size_t start;
    size_t end;
    std::string_view encoding;
    std::string_view payload;
};

std::optional<EncodedWord> FindEncodedWord(std::string_view text) {
    const auto findAfter = [text](std::string_view wanted, size_t position, size_t skipped) {
        return position == text.npos ? text.npos : text.find(wanted, position + skipped);
    };
    const size_t start = text.find("=?");
    const size_t charsetEnd = findAfter("?", start, 2);
    const size_t encodingEnd = findAfter("?", charsetEnd, 1);
    const size_t payloadEnd = findAfter("?=", encodingEnd, 1);
    if (payloadEnd == text.npos)
        return std::nullopt;
    return EncodedWord{start, payloadEnd + 2, text.substr(charsetEnd + 1, encodingEnd - charsetEnd - 1),
                       text.substr(encodingEnd + 1, payloadEnd - encodingEnd - 1)};
}

std::string DecodeQEncoding(std::string_view payload) {
    std::string text(payload);
    std::replace(text.begin(), text.end(), '_', ' ');
    std::replace(text.begin(), text.end(), '%', '=');
    return DecodeQuotedPrintable(text);
}

std::optional<std::string> Decode(const EncodedWord& word) {
    constexpr std::string_view kFileScheme = "file://";
    const bool isQ = EqualsNoCase(word.encoding, "q");
    if (!isQ && !EqualsNoCase(word.encoding, "b"))
        return std::nullopt;
    const std::string decoded = isQ ? DecodeQEncoding(word.payload) : Base64Decode(word.payload);
    return decoded.substr(decoded.starts_with(kFileScheme) ? kFileScheme.size() : 0);
}

}  // namespace

std::string Base64Decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    TransferDecoder decoder("base64");
    decoder.Decode(text, bytes);
    return bytes;
}

std::string DecodeQuotedPrintable(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    TransferDecoder decoder("quoted-printable");
    decoder.Decode(text, bytes);
    decoder.Finish(bytes);
    return bytes;
}

std::string DecodePart(std::string_view body, std::string_view transferEncoding) {
    if (EqualsNoCase(transferEncoding, "base64"))
        return Base64Decode(body);
    return EqualsNoCase(transferEncoding, "quoted-printable") ? DecodeQuotedPrintable(body) : std::string(body);
}

TransferDecoder::TransferDecoder(std::string_view transferEncoding)
    : encoding_(EqualsNoCase(transferEncoding, "base64")             ? Encoding::Base64
                : EqualsNoCase(transferEncoding, "quoted-printable") ? Encoding::QuotedPrintable
                                                                     : Encoding::None) {}

size_t TransferDecoder::MaxDecodedSize(uint64_t encoded) const {
    // Four letters of base64 give three bytes, and a group cut short at most two.
    return static_cast<size_t>(encoding_ == Encoding::Base64 ? encoded / 4 * 3 + 2 : encoded);
}

void TransferDecoder::Decode(std::string_view piece, std::string& out) {
    if (encoding_ == Encoding::Base64)
        return DecodeBase64(piece, out);
    if (encoding_ == Encoding::None)
        return void(out += piece);
    if (pending_.empty())
        return DecodeQuotedPrintable(piece, false, out);
    const std::string joined = std::exchange(pending_, {}).append(piece);
    DecodeQuotedPrintable(joined, false, out);
}

void TransferDecoder::Finish(std::string& out) {
    if (encoding_ == Encoding::QuotedPrintable)
        DecodeQuotedPrintable(std::exchange(pending_, {}), true, out);
}

// Reads up to the first '='. Characters outside the alphabet are passed over.
void TransferDecoder::DecodeBase64(std::string_view piece, std::string& out) {
    if (isEnded_)
        return;
    // One byte more for the bits that the piece before left over.
    const size_t start = out.size();
    out.resize(start + MaxDecodedSize(piece.size()) + 1);
    char* write = out.data() + start;
    for (const unsigned char c : piece) {
        if (c == '=') {
            isEnded_ = true;
            break;
        }
        const int8_t value = kBase64Values[c];
        if (value == kNotBase64)
            continue;
        bits_ = bits_ << 6 | static_cast<uint32_t>(value);
        bitCount_ += 6;
        if (bitCount_ >= 8) {
            bitCount_ -= 8;
            *write++ = static_cast<char>(bits_ >> bitCount_);
        }
    }
    out.resize(static_cast<size_t>(write - out.data()));
}

// What follows a '=' decides what it means, so an escape that the piece cuts short waits for the next. The text is
// copied a run at a time, from one '=' to the next, and never grows in decoding.
void TransferDecoder::DecodeQuotedPrintable(std::string_view text, bool isLast, std::string& out) {
    constexpr size_t kEscapeBytes = 2;
    const size_t start = out.size();
    out.resize(start + text.size());
    char* write = out.data() + start;
    const char* read = text.data();
    const char* const end = read + text.size();
    while (read < end) {
        const char* const equals = static_cast<const char*>(std::memchr(read, '=', static_cast<size_t>(end - read)));
        const char* const runEnd = equals ? equals : end;
        write = std::copy(read, runEnd, write);
        if (!equals)
            break;
        read = equals + 1;
        const size_t after = static_cast<size_t>(end - read);
        if (!isLast && after < kEscapeBytes) {
            pending_.assign(1, '=').append(read, after);
            break;
        }
        const int high = after >= kEscapeBytes ? kHexValues[static_cast<unsigned char>(read[0])] : kNotHex;
        const int low = after >= kEscapeBytes ? kHexValues[static_cast<unsigned char>(read[1])] : kNotHex;
        if (high != kNotHex && low != kNotHex) {
            *write++ = static_cast<char>(high << 4 | low);
            read += kEscapeBytes;
        } else if (after >= kEscapeBytes && read[0] == '\r' && read[1] == '\n') {
            // A soft line break gives nothing.
            read += kEscapeBytes;
        } else if (after >= 1 && (read[0] == '\r' || read[0] == '\n')) {
            ++read;
        } else if (after >= 1) {
            *write++ = '=';
        }
    }
    out.resize(static_cast<size_t>(write - out.data()));
}

std::string DecodeEncodedWords(std::string_view text) {
    std::string decoded;
    while (const std::optional<EncodedWord> word = FindEncodedWord(text)) {
        decoded += text.substr(0, word->start);
        decoded += Decode(*word).value_or(std::string(text.substr(word->start, word->end - word->start)));
        text.remove_prefix(word->end);
    }
    return decoded.append(text);
}

}  // namespace mht
