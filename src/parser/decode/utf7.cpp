/*
 * Decodes UTF-7 in one pass: ASCII is copied, and each '+' opens a base64 run of UTF-16 units that
 * DecodeRun appends to the same text. One bad byte or run rejects the whole input.
 */
#include "parser/decode/utf7.h"

namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// False when the run holds no whole unit, or has bits left over that are not zero.
bool DecodeRun(std::string_view run, WString& out) {
    const size_t start = out.size();
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : run) {
        // The digit is found in every case, since the caller ends the run before the first
        // character outside the alphabet.
        bits = bits << 6 | static_cast<uint32_t>(kBase64.find(digit));
        bitCount += 6;
        if (bitCount >= 16) {
            bitCount -= 16;
            out += static_cast<char16_t>(bits >> bitCount);
            // Drops the bits just given out: "AGE" makes 18 bits, of which 16 give 0x0061 and two
            // zeros stay.
            bits &= (1u << bitCount) - 1;
        }
    }
    return out.size() > start && bits == 0;
}

}  // namespace

std::optional<WString> DecodeUtf7(std::string_view bytes) {
    WString text;
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        if (byte >= 0x80)
            return std::nullopt;
        if (byte != '+') {
            text += byte;
            continue;
        }
        const std::string_view run = bytes.substr(0, bytes.find_first_not_of(kBase64));
        if (bytes.starts_with('-'))
            text += u'+';
        else if (!DecodeRun(run, text))
            return std::nullopt;
        bytes.remove_prefix(run.size());
        if (bytes.starts_with('-'))
            bytes.remove_prefix(1);
    }
    return text;
}
