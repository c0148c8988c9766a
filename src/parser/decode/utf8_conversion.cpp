#include "parser/decode/utf8_conversion.h"

#include "base/io/files.h"
#include "base/io/memory_blocks.h"
#include "parser/decode/encoding_detection.h"
#include "parser/decode/stream_reading.h"
#include "parser/decode/unicode.h"
#include "parser/decode/utf7.h"

namespace {

constexpr ULONG kBlockSize = 64 * 1024;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsUtf16(UINT codePage) {
    return codePage == CP_UTF16LE || codePage == CP_UTF16BE;
}

// In these a byte's meaning depends on what went before it, or on its place, so they are converted in one piece. The
// local code page guesses what its invalid bytes are from all of them.
bool NeedsWholeText(UINT codePage) {
    constexpr UINT kFirstIso2022 = 50220;
    constexpr UINT kLastIso2022 = 50229;
    return (codePage >= kFirstIso2022 && codePage <= kLastIso2022) || codePage == CP_UTF7 || codePage == CP_UTF32LE ||
           codePage == CP_UTF32BE || codePage == CP_ACP;
}

// How many of the bytes can be converted without cutting a character in two. Only the last `fresh` bytes are new.
size_t WholeCharactersLength(std::string_view bytes, size_t fresh, UINT codePage) {
    if (NeedsWholeText(codePage))
        return 0;
    if (IsUtf16(codePage)) {
        const size_t even = bytes.size() / 2 * 2;
        if (even == 0)
            return 0;
        const auto topByte = static_cast<unsigned char>(bytes[codePage == CP_UTF16LE ? even - 1 : even - 2]);
        return unicode::IsHighSurrogate(topByte << 8) ? even - 2 : even;
    }
    // In GBK and every other multi-byte code page, a byte below '0' is always a character by itself.
    for (size_t length = bytes.size(); length > bytes.size() - fresh; --length) {
        if (static_cast<unsigned char>(bytes[length - 1]) < '0')
            return length;
    }
    return 0;
}

std::string ToUtf8(std::string_view bytes, UINT codePage) {
    if (IsUtf16(codePage))
        bytes.remove_suffix(bytes.size() % 2);
    std::optional<WString> wide = codePage == CP_UTF7 ? DecodeUtf7(bytes) : std::nullopt;
    if (!wide)
        wide = MultiByteToWideChar(codePage, bytes);
    CheckOrThrow(wide.has_value(), E_FAIL);
    return WideToUtf8(*wide);
}

KComPtr<IStream> Convert(IStream& page, UINT codePage) {
    KComPtr<IStream> utf8 = CreateStreamFromBuffer({});
    std::string pending;
    bool isFirstPiece = true;
    for (bool atEnd = false; !atEnd;) {
        const size_t fresh = decode::ReadMore(page, kBlockSize, pending);
        atEnd = fresh < kBlockSize;
        const size_t length = atEnd ? pending.size() : WholeCharactersLength(pending, fresh, codePage);
        if (length == 0 && !atEnd)
            continue;
        const std::string piece = ToUtf8(std::string_view(pending).substr(0, length), codePage);
        if (std::exchange(isFirstPiece, false) && !piece.starts_with(kUtf8Mark))
            ThrowIfFailed(WriteAll(*utf8, kUtf8Mark));
        ThrowIfFailed(WriteAll(*utf8, piece));
        pending.erase(0, length);
    }
    decode::Rewind(*utf8);
    return utf8;
}

}  // namespace

HRESULT ConvertStreamToUtf8(IStream* page, IStream** utf8, UINT* codePage) {
    if (!page || !utf8)
        return E_INVALIDARG;
    try {
        bool saysNothing = false;
        const UINT detected = DetectCodePage(*page, &saysNothing);
        *utf8 = (detected == CP_UTF8 ? KComPtr<IStream>(page) : Convert(*page, detected)).Detach();
        if (codePage)
            *codePage = saysNothing ? 0 : detected;
        return S_OK;
    } catch (...) {
        return FailureOfCurrentException(E_FAIL);
    }
}
