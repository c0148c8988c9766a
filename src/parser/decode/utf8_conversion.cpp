#include "parser/decode/utf8_conversion.h"

#include <cstring>

#include "base/io/files.h"
#include "base/io/memory_blocks.h"
#include "parser/decode/encoding_detection.h"
#include "parser/decode/stream_reading.h"
#include "parser/decode/unicode.h"
#include "parser/decode/utf7.h"
#include "win32/com_object.h"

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

// The page's text in UTF-8, a piece at a time from its start; the first piece begins with a byte-order mark.
class Utf8Pieces {
public:
    Utf8Pieces(IStream& page, UINT codePage) : page_(&page), codePage_(codePage) {}

    // False after the last piece.
    bool Next(std::string& piece) {
        while (!atEnd_) {
            const size_t fresh = decode::ReadMore(*page_, kBlockSize, pending_);
            atEnd_ = fresh < kBlockSize;
            const size_t length = atEnd_ ? pending_.size() : WholeCharactersLength(pending_, fresh, codePage_);
            if (length == 0 && !atEnd_)
                continue;
            piece = ToUtf8(std::string_view(pending_).substr(0, length), codePage_);
            if (std::exchange(isFirstPiece_, false) && !piece.starts_with(kUtf8Mark))
                piece.insert(0, kUtf8Mark);
            pending_.erase(0, length);
            return true;
        }
        return false;
    }

private:
    IStream* page_;
    UINT codePage_;
    std::string pending_;
    bool atEnd_ = false;
    bool isFirstPiece_ = true;
};

KComPtr<IStream> Convert(IStream& page, UINT codePage) {
    KComPtr<IStream> utf8 = CreateStreamFromBuffer({});
    Utf8Pieces pieces(page, codePage);
    for (std::string piece; pieces.Next(piece);)
        ThrowIfFailed(WriteAll(*utf8, piece));
    decode::Rewind(*utf8);
    return utf8;
}

// Decodes the page as far as it is read, and holds no more than a few blocks of it. A seek back decodes again from
// the start.
class DecodingStream : public Implements<IStream> {
public:
    DecodingStream(IStream& page, UINT codePage) : page_(&page), codePage_(codePage), pieces_(page, codePage) {}

    HRESULT Read(void* bytes, ULONG count, ULONG* read) override {
        try {
            for (std::string piece; text_.size() - at_ < count && pieces_.Next(piece);) {
                text_.erase(0, std::exchange(at_, 0));
                text_ += piece;
            }
            const size_t taken = std::min<size_t>(count, text_.size() - at_);
            std::memcpy(bytes, text_.data() + at_, taken);
            at_ += taken;
            position_ += taken;
            if (read)
                *read = static_cast<ULONG>(taken);
            return S_OK;
        } catch (...) {
            return FailureOfCurrentException(E_FAIL);
        }
    }
    HRESULT Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }
    HRESULT Seek(int64_t offset, STREAM_SEEK origin, uint64_t* position) override {
        if (origin == STREAM_SEEK_END || (origin == STREAM_SEEK_CUR && offset < 0 && uint64_t(-offset) > position_) ||
            (origin == STREAM_SEEK_SET && offset < 0))
            return E_INVALIDARG;
        const uint64_t target = origin == STREAM_SEEK_SET ? uint64_t(offset) : position_ + offset;
        try {
            if (target < position_) {
                decode::Rewind(*page_);
                pieces_ = Utf8Pieces(*page_, codePage_);
                text_.clear();
                at_ = 0;
                position_ = 0;
            }
            std::string skipped(kBlockSize, '\0');
            for (ULONG read = 1; position_ < target && read > 0;)
                ThrowIfFailed(Read(skipped.data(),
                                   static_cast<ULONG>(std::min<uint64_t>(kBlockSize, target - position_)), &read));
        } catch (...) {
            return FailureOfCurrentException(E_FAIL);
        }
        if (position)
            *position = position_;
        return S_OK;
    }
    HRESULT Stat(STATSTG*) override { return E_NOTIMPL; }

private:
    KComPtr<IStream> page_;
    UINT codePage_;
    Utf8Pieces pieces_;
    // What was decoded and not yet read lies from at_ on.
    std::string text_;
    size_t at_ = 0;
    uint64_t position_ = 0;
};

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

HRESULT OpenUtf8Stream(IStream* page, IStream** utf8) {
    if (!page || !utf8)
        return E_INVALIDARG;
    try {
        const UINT detected = DetectCodePage(*page);
        if (detected == CP_UTF8) {
            *utf8 = KComPtr<IStream>(page).Detach();
            return S_OK;
        }
        if (NeedsWholeText(detected))
            return S_FALSE;
        *utf8 = MakeComObject<DecodingStream>(*page, detected).Detach();
        return S_OK;
    } catch (...) {
        return FailureOfCurrentException(E_FAIL);
    }
}
