#pragma once

#include <string_view>

#include "win32/stream.h"

namespace dro {

// The kinds of picture file that the suite shows, numbered as element streams number them.
enum class PictureFormat : int32_t { Unknown = 0, Emf = 2, Wmf = 3, Jpeg = 5, Png = 6, Bmp = 7, Tiff = 8, Gif = 9 };

// What the header of a picture file says of it. The picture itself is not decoded.
struct VariantImage {
    PictureFormat format = PictureFormat::Unknown;
    int32_t width = 0;  // pixels
    int32_t height = 0;
    int32_t logicalDpiX = 0;  // 0 when the file does not say
    int32_t logicalDpiY = 0;

    // The format is Unknown for bytes that are no picture.
    static VariantImage fromRawData(std::string_view bytes);
};

}  // namespace dro

// Inflates a compressed metafile, read from the source's current position, into a stream in memory. False when the
// bytes are not compressed or are damaged, and when the metafile is larger than `maxBytes`. `inflatedBytes`, when
// given, learns how much was inflated, whether or not it was kept.
OV_API BOOL _XCreateStreamFromWmz(IStream* source, uint64_t maxBytes, IStream** stream,
                                  uint64_t* inflatedBytes = nullptr);
