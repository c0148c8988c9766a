#include "mht/transfer_decoding.h"

#include <array>
#include <optional>
#include <utility>

#include "frame/base/text/text.h"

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

// Appends what a '=' stands for, and answers how many of the bytes after it belong to it.
size_t DecodeEscape(std::string_view after, std::string& out) {
    if (after.size() >= 2 && IsHexDigit(after[0]) && IsHexDigit(after[1])) {
        out += static_cast<char>(HexDigitValue(after[0], 0) << 4 | HexDigitValue(after[1], 0));
        return 2;
    }
    if (after.starts_with("\r\n"))
        return 2;
    if (after.starts_with('\r') || after.starts_with('\n'))
        return 1;
    if (!after.empty())
        out += '=';
    return 0;
}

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
    for (const unsigned char c : piece) {
        if (isEnded_ || c == '=') {
            isEnded_ = true;
            return;
        }
        if (kBase64Values[c] == kNotBase64)
            continue;
        bits_ = bits_ << 6 | kBase64Values[c];
        bitCount_ += 6;
        if (bitCount_ >= 8) {
            bitCount_ -= 8;
            out += static_cast<char>(bits_ >> bitCount_);
        }
    }
}

// What follows a '=' decides what it means, so an escape that the piece cuts short waits for the next.
void TransferDecoder::DecodeQuotedPrintable(std::string_view text, bool isLast, std::string& out) {
    constexpr size_t kEscapeBytes = 2;
    for (size_t at; (at = text.find('=')) != text.npos;) {
        out += text.substr(0, at);
        text.remove_prefix(at + 1);
        if (!isLast && text.size() < kEscapeBytes) {
            pending_.assign(1, '=').append(text);
            return;
        }
        text.remove_prefix(DecodeEscape(text, out));
    }
    out += text;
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
