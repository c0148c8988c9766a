// Decodes any bytes as a page. The result is the page itself, or well-formed UTF-8 behind a byte-order mark.

#include <cstdlib>

#include "base/io/files.h"
#include "base/io/memory_blocks.h"
#include "parser/decode/encoding_detection.h"
#include "parser/decode/utf7.h"
#include "parser/decode/utf8_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IsLikelyUtf8(bytes);
    DecodeUtf7(bytes);

    const KComPtr<IStream> page = CreateStreamFromBuffer(bytes);
    KComPtr<IStream> utf8;
    if (FAILED(ConvertStreamToUtf8(page.Get(), utf8.Put())))
        std::abort();
    const std::string text = ReadToEnd(*utf8).value();
    const bool isSound =
        utf8 == page ? text == bytes : text.starts_with("\xEF\xBB\xBF") && ValidUtf8Length(text) == text.size();
    if (!isSound)
        std::abort();
    return 0;
}
