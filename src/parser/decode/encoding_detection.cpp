#include "parser/decode/encoding_detection.h"

#include <cstring>

#include "base/io/files.h"
#include "base/text/ascii.h"
#include "nvo/encoding.h"
#include "nvo/settings.h"
#include "parser/decode/stream_reading.h"
#include "parser/decode/unicode.h"

namespace {

constexpr UINT kCodePageKorean = 949;

// The start of the page, where it declares its charset, and then the blocks that have bytes outside ASCII, which may
// come very late. The sample's size does not depend on the page's.
std::string TakeSample(IStream& stream) {
    constexpr ULONG kBlockSize = 16 * 1024;
    constexpr ULONG kHeadSize = 4 * kBlockSize;
    constexpr size_t kLargestSample = 16 * kBlockSize;
    std::string sample;
    decode::ReadMore(stream, kHeadSize, sample);
    std::string block;
    while (sample.size() < kLargestSample && decode::ReadMore(stream, kBlockSize, block) > 0) {
        // The last character so far may end in this block, and with a byte that looks like ASCII.
        if (!IsAscii(block) || sample.empty() || static_cast<unsigned char>(sample.back()) >= 0x80)
            sample += block;
        block.clear();
    }
    return sample;
}

UINT Guess(std::string_view sample, int32_t* score) {
    return _XGuessEncoding(sample.data(), sample.data() + sample.size(), score);
}

// 0 unless a two- or three-byte sequence lies wholly within the text, at its start.
size_t ShortSequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 0;
    const bool isWhole = length > 0 && length <= text.size() &&
                         std::all_of(text.begin() + 1, text.begin() + length, unicode::IsUtf8Continuation);
    return isWhole ? length : 0;
}

}  // namespace

UINT DetectCodePage(IStream& stream, bool* saysNothing) {
    decode::Rewind(stream);
    const std::string sample = TakeSample(stream);
    decode::Rewind(stream);
    UINT codePage = GuessCodePage(sample);
    // What is valid in the local code page reads the same without it.
    if (codePage == CP_ACP && ValidUtf8Length(sample) == sample.size())
        codePage = CP_UTF8;
    if (saysNothing)
        *saysNothing = codePage == CP_UTF8 && IsAscii(sample);
    // UTF-8 with a few damaged characters is easily taken for one of these two.
    return (codePage == CP_GBK || codePage == kCodePageKorean) && IsLikelyUtf8(sample) ? CP_UTF8 : codePage;
}

UINT GuessCodePage(std::string_view sample, int32_t* score) {
    int32_t doubt = kWorstEncodingScore;
    const UINT guess = Guess(sample, &doubt);
    if (score)
        *score = doubt;
    if (doubt <= kWorstTrustedEncodingScore)
        return guess;
    // The local code page as such, not the number that GetACP gives: what is not valid in it is decoded by guess.
    return _nvo_GetCurrentLanguage() == kLanguageJapanese ? CP_SHIFT_JIS : CP_ACP;
}

UINT GuessStreamEncoding(IStream& stream, int32_t* score, uint32_t maxBytes) {
    std::string sample;
    try {
        decode::ReadMore(stream, maxBytes, sample);
    } catch (const vy_exception&) {
        return 0;
    }
    return Guess(sample, score);
}

UINT GuessFileEncoding(WStringView path, int32_t* score, uint32_t maxBytes) {
    const KComPtr<IStream> file = OpenRegularFile(path);
    return file ? GuessStreamEncoding(*file, score, maxBytes) : 0;
}

bool IsLikelyUtf8(std::string_view text) {
    // The text may have been cut in the middle of a sequence, so its last bytes do not count.
    constexpr size_t kIgnoredTail = 2;
    constexpr size_t kPercentToExceed = 95;
    text.remove_suffix(std::min(kIgnoredTail, text.size()));
    size_t valid = 0;
    size_t invalid = 0;
    while (!text.empty()) {
        const size_t length = ShortSequenceLength(text);
        valid += length;
        invalid += length == 0 && static_cast<unsigned char>(text.front()) >= 0x80;
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return valid > 0 && valid * 100 / (valid + invalid) > kPercentToExceed;
}
