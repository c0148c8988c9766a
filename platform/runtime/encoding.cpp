#include "nvo/encoding.h"

#include <algorithm>
#include <bitset>

#include "double_byte_reading.h"
#include "win32/code_page.h"

namespace {

using namespace std::string_view_literals;
constexpr size_t kNotFound = std::string_view::npos;

struct Signature {
    std::string_view bytes;
    UINT codePage;
};

// Byte-order marks, longest first; then the '<' that begins a UTF-16 page without one.
constexpr Signature kSignatures[] = {
    {"\xFF\xFE\0\0"sv, CP_UTF32LE}, {"\0\0\xFE\xFF"sv, CP_UTF32BE}, {"\xEF\xBB\xBF"sv, CP_UTF8},
    {"\xFF\xFE"sv, CP_UTF16LE},     {"\xFE\xFF"sv, CP_UTF16BE},     {"<\0"sv, CP_UTF16LE},
    {"\0<"sv, CP_UTF16BE},
};

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; });
}

// A UTF-16 page that begins with neither a mark nor a tag still begins with ASCII, whose every other byte is zero.
std::optional<UINT> UnmarkedUtf16(std::string_view sample) {
    constexpr size_t kTwoUnits = 4;
    if (sample.size() < kTwoUnits)
        return std::nullopt;
    if (sample[0] && !sample[1] && sample[2] && !sample[3])
        return CP_UTF16LE;
    if (!sample[0] && sample[1] && !sample[2] && sample[3])
        return CP_UTF16BE;
    return std::nullopt;
}

// The sample may end in the middle of a sequence.
bool IsMultiByteUtf8(std::string_view sample) {
    const size_t valid = ValidUtf8Length(sample);
    const std::string_view rest = sample.substr(valid);
    const auto isUpperHalf = [](unsigned char byte) { return byte >= 0x80; };
    const bool isCutShort = rest.size() < 4 && std::all_of(rest.begin(), rest.end(), isUpperHalf);
    return isCutShort && !IsAscii(sample.substr(0, valid));
}

std::string LowerCased(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// The code page that follows `key` and '=' in the text. A declaration that could be read as ASCII cannot be true of the
// text that it is in.
std::optional<UINT> CodePageAfter(std::string_view key, std::string_view text) {
    const size_t found = text.find(key);
    if (found == kNotFound)
        return std::nullopt;
    text.remove_prefix(found + key.size());
    // An archive's quoted-printable parts write '=' as "=3D".
    if (text.starts_with("=3d"))
        text.remove_prefix("=3d"sv.size());
    text.remove_prefix(std::min(text.find_first_not_of("= \t\r\n\"'"), text.size()));
    const std::optional<UINT> codePage = CodePageOfCharset(text.substr(0, text.find_first_of(" \t\r\n\"';,/>?")));
    return codePage ? CodePageClaimedFor(*codePage, text) : std::nullopt;
}

// In a meta element or an XML declaration, or in the MIME header or style rule that comes before any markup.
std::optional<UINT> DeclaredCodePage(std::string_view sample) {
    const std::string lower = LowerCased(sample);
    std::string_view rest = lower;
    const std::string_view header = rest.substr(0, rest.find('<'));
    std::optional<UINT> declared;
    if (header.find("content-type:") != kNotFound || header.starts_with("@charset"))
        declared = CodePageAfter("charset", header);
    for (size_t start; !declared && (start = rest.find('<')) != kNotFound;) {
        rest.remove_prefix(start);
        const size_t end = rest.starts_with("<!--") ? rest.find("-->") : rest.find_first_of("<>", 1);
        const std::string_view markup = rest.substr(0, end);
        if (markup.starts_with("<meta"))
            declared = CodePageAfter("charset", markup);
        else if (markup.starts_with("<?xml"))
            declared = CodePageAfter("encoding", markup);
        rest.remove_prefix(markup.size());
    }
    return declared;
}

// Markup would drown the statistics of the words, so only the stretches between tags that hold such bytes are weighed.
std::string StretchesOutsideAscii(std::string_view sample) {
    std::string stretches;
    while (!sample.empty()) {
        const std::string_view stretch = sample.substr(0, sample.find_first_of("<>"));
        if (!IsAscii(stretch))
            stretches.append(stretch).append(" ");
        sample.remove_prefix(std::min(stretch.size() + 1, sample.size()));
    }
    return stretches;
}

// A few different accents or signs, each between ASCII characters, are too little for statistics: the guess would be
// some rare code page as often as the common one.
bool HasOnlyAFewAccents(std::string_view sample) {
    constexpr size_t kMostAccents = 3;
    std::bitset<256> accents;
    bool followsAccent = false;
    for (const unsigned char byte : sample) {
        if (byte >= 0x80 && followsAccent)
            return false;
        followsAccent = byte >= 0x80;
        accents[byte] = followsAccent;
    }
    return accents.count() <= kMostAccents;
}

bool IsEastAsian(UINT codePage) {
    constexpr UINT kEastAsian[] = {CP_SHIFT_JIS, CP_GBK, 949, 950, 951, 1361, 50220, 50225, 50227, 51932, 51950, 54936};
    return std::ranges::find(kEastAsian, codePage) != std::end(kEastAsian);
}

// The statistics need more text than a short table holds, and then take double-byte characters for pairs of accented
// letters: a reading in which the bytes are characters in common use outweighs them. When neither gives an answer,
// the guess is in doubt.
UINT GuessUndeclared(std::string_view sample, bool& isInDoubt) {
    const std::string words = StretchesOutsideAscii(sample);
    if (HasOnlyAFewAccents(words))
        return LikeliestDoubleByteReading(words, /*isStrict=*/true).value_or(CP_WESTERN);
    const std::optional<UINT> detected = DetectCodePage(words);
    if (detected && IsEastAsian(*detected))
        return *detected;
    if (const std::optional<UINT> reading = LikeliestDoubleByteReading(words, /*isStrict=*/false))
        return *reading;
    isInDoubt = !detected;
    return detected.value_or(CP_WESTERN);
}

UINT GuessFrom(std::string_view sample, bool& isInDoubt) {
    for (const Signature& signature : kSignatures) {
        if (sample.starts_with(signature.bytes))
            return signature.codePage;
    }
    if (const std::optional<UINT> utf16 = UnmarkedUtf16(sample))
        return *utf16;
    if (IsMultiByteUtf8(sample))
        return CP_UTF8;
    if (const std::optional<UINT> declared = DeclaredCodePage(sample))
        return *declared;
    if (!IsAscii(sample))
        return GuessUndeclared(sample, isInDoubt);
    // The ISO 2022 encodings stay within ASCII, and give themselves away by their escape sequences.
    return sample.find("\x1B$") != kNotFound ? DetectCodePage(sample).value_or(CP_UTF8) : CP_UTF8;
}

}  // namespace

UINT _XGuessEncoding(const char* first, const char* end, int32_t* score) {
    const std::string_view sample(first, static_cast<size_t>(end - first));
    bool isInDoubt = sample.empty();
    const UINT codePage = sample.empty() ? 0 : GuessFrom(sample, isInDoubt);
    if (score)
        *score = isInDoubt ? kWorstEncodingScore : 0;
    return codePage;
}
