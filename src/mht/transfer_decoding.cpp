#include "mht/transfer_decoding.h"

#include <array>
#include <optional>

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
    text = text.substr(0, text.find('='));
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char c : text) {
        if (kBase64Values[c] == kNotBase64)
            continue;
        bits = bits << 6 | kBase64Values[c];
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

std::string DecodeQuotedPrintable(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t at; (at = text.find('=')) != text.npos;) {
        bytes += text.substr(0, at);
        text.remove_prefix(at + 1);
        text.remove_prefix(DecodeEscape(text, bytes));
    }
    bytes += text;
    return bytes;
}

std::string DecodePart(std::string_view body, std::string_view transferEncoding) {
    if (EqualsNoCase(transferEncoding, "base64"))
        return Base64Decode(body);
    return EqualsNoCase(transferEncoding, "quoted-printable") ? DecodeQuotedPrintable(body) : std::string(body);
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
