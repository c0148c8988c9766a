// Only headers are read: a picture from a stranger's page never meets a decoder on its way into a workbook.
#include "nvo/image.h"

#include <cmath>

#include "win32/number_text.h"
#include "win32/screen.h"

using namespace std::string_view_literals;

namespace dro {
namespace {

enum class ByteOrder { Little, Big };

// Numbers of a file. Bytes beyond its end read as 0.
class Bytes {
public:
    Bytes(std::string_view bytes, ByteOrder order) : bytes_(bytes), order_(order) {}

    uint32_t U8(size_t at) const { return at < bytes_.size() ? static_cast<uint8_t>(bytes_[at]) : 0; }
    uint32_t U16(size_t at) const { return Join(U8(at), U8(at + 1), 8); }
    uint32_t U32(size_t at) const { return Join(U16(at), U16(at + 2), 16); }
    int64_t I16(size_t at) const { return static_cast<int16_t>(U16(at)); }
    int64_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
    bool Has(size_t at, std::string_view text) const { return at < Size() && bytes_.substr(at).starts_with(text); }
    size_t Size() const { return bytes_.size(); }

private:
    uint32_t Join(uint32_t first, uint32_t second, int bits) const {
        return order_ == ByteOrder::Big ? first << bits | second : second << bits | first;
    }

    std::string_view bytes_;
    ByteOrder order_;
};

constexpr double kInch = 1;
constexpr double kCentimetre = 1 / 2.54;
constexpr double kMetre = 100 * kCentimetre;

int32_t Rounded(double value) {
    return Saturate<int32_t>(std::round(std::abs(value)));
}

VariantImage ImageOf(PictureFormat format, double width, double height) {
    return {format, Rounded(width), Rounded(height)};
}

// `unit` is the length, in inches, that holds so many dots.
void SetResolution(VariantImage& image, double dotsX, double dotsY, double unit) {
    image.logicalDpiX = Rounded(dotsX / unit);
    image.logicalDpiY = Rounded(dotsY / unit);
}

// A metafile has a size but no pixels, so it is measured in the screen's.
VariantImage MetafileOf(PictureFormat format, int64_t width, int64_t height, double unitsPerInch) {
    const double dpi = GetDeviceCaps(LOGPIXELSX);
    VariantImage image = ImageOf(format, width * dpi / unitsPerInch, height * dpi / unitsPerInch);
    SetResolution(image, dpi, dpi, kInch);
    return image;
}

VariantImage ReadPng(const Bytes& file) {
    // A chunk is a length, a type, the data and a checksum.
    constexpr size_t kFirstChunk = 8;
    if (!file.Has(kFirstChunk + 4, "IHDR"))
        return {};
    VariantImage image = ImageOf(PictureFormat::Png, file.U32(kFirstChunk + 8), file.U32(kFirstChunk + 12));
    for (size_t at = kFirstChunk; at < file.Size() && !file.Has(at + 4, "IDAT"); at += size_t{file.U32(at)} + 12) {
        const bool inMetres = file.U8(at + 16) == 1;
        if (file.Has(at + 4, "pHYs") && inMetres)
            SetResolution(image, file.U32(at + 8), file.U32(at + 12), kMetre);
    }
    return image;
}

VariantImage ReadJpeg(const Bytes& file) {
    // A segment is 0xFF, a marker, and a length that counts itself and the data.
    constexpr uint32_t kFill = 0xFF;
    constexpr uint32_t kApplicationMarker = 0xE0;
    const auto startsFrame = [](uint32_t marker) {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };
    VariantImage image{PictureFormat::Jpeg};
    for (size_t at = 2; file.U8(at) == kFill; at += file.U8(at + 1) == kFill ? 1 : 2 + file.U16(at + 2)) {
        const uint32_t marker = file.U8(at + 1);
        const uint32_t unit = file.U8(at + 11);
        if (marker == kApplicationMarker && file.Has(at + 4, "JFIF") && unit != 0)
            SetResolution(image, file.U16(at + 12), file.U16(at + 14), unit == 1 ? kInch : kCentimetre);
        if (startsFrame(marker)) {
            image.height = Rounded(file.U16(at + 5));
            image.width = Rounded(file.U16(at + 7));
            return image;
        }
    }
    return {};
}

VariantImage ReadGif(const Bytes& file) {
    return ImageOf(PictureFormat::Gif, file.U16(6), file.U16(8));
}

VariantImage ReadBmp(const Bytes& file) {
    constexpr uint32_t kCoreHeader = 12;
    constexpr uint32_t kInfoHeader = 40;
    constexpr uint32_t kLargestHeader = 124;
    const uint32_t headerSize = file.U32(14);
    if (headerSize == kCoreHeader)
        return ImageOf(PictureFormat::Bmp, file.U16(18), file.U16(20));
    if (headerSize < kInfoHeader || headerSize > kLargestHeader)
        return {};
    VariantImage image = ImageOf(PictureFormat::Bmp, file.I32(18), file.I32(22));
    SetResolution(image, file.I32(38), file.I32(42), kMetre);
    return image;
}

VariantImage ReadTiff(const Bytes& file) {
    enum Tag : uint32_t { Width = 256, Height = 257, ResolutionX = 282, ResolutionY = 283, ResolutionUnit = 296 };
    enum Type : uint32_t { Short = 3, Fraction = 5 };
    constexpr double kInCentimetres = 3;
    // The directory is a count, then entries of a tag, a type, a count, and the value or its place.
    const auto valueOf = [&file, directory = size_t{file.U32(4)}](Tag tag) -> double {
        for (size_t at = directory + 2, left = file.U16(directory); left > 0; at += 12, --left) {
            if (file.U16(at) != tag)
                continue;
            const size_t value = file.U32(at + 8);
            if (file.U16(at + 2) == Fraction)
                return file.U32(value) / std::max<double>(file.U32(value + 4), 1);
            return file.U16(at + 2) == Short ? file.U16(at + 8) : value;
        }
        return 0;
    };
    VariantImage image = ImageOf(PictureFormat::Tiff, valueOf(Width), valueOf(Height));
    const double unit = valueOf(ResolutionUnit) == kInCentimetres ? kCentimetre : kInch;
    SetResolution(image, valueOf(ResolutionX), valueOf(ResolutionY), unit);
    return image.width != 0 ? image : VariantImage();
}

VariantImage ReadEmf(const Bytes& file) {
    constexpr double kFrameUnitsPerInch = 2540;
    if (!file.Has(40, " EMF"))
        return {};
    return MetafileOf(PictureFormat::Emf, file.I32(32) - file.I32(24), file.I32(36) - file.I32(28), kFrameUnitsPerInch);
}

VariantImage ReadPlaceableWmf(const Bytes& file) {
    const uint32_t unitsPerInch = file.U16(14);
    if (unitsPerInch == 0)
        return {};
    return MetafileOf(PictureFormat::Wmf, file.I16(10) - file.I16(6), file.I16(12) - file.I16(8), unitsPerInch);
}

// Without the placeable header a metafile does not say how large it is.
VariantImage ReadPlainWmf(const Bytes&) {
    return {PictureFormat::Wmf};
}

struct Reader {
    std::string_view signature;
    ByteOrder order;
    VariantImage (*read)(const Bytes&);
};

constexpr Reader kReaders[] = {
    {"\x89PNG\r\n\x1A\n"sv, ByteOrder::Big, ReadPng},
    {"\xFF\xD8\xFF"sv, ByteOrder::Big, ReadJpeg},
    {"GIF87a"sv, ByteOrder::Little, ReadGif},
    {"GIF89a"sv, ByteOrder::Little, ReadGif},
    {"BM"sv, ByteOrder::Little, ReadBmp},
    {"II*\0"sv, ByteOrder::Little, ReadTiff},
    {"MM\0*"sv, ByteOrder::Big, ReadTiff},
    {"\x01\0\0\0"sv, ByteOrder::Little, ReadEmf},
    {"\xD7\xCD\xC6\x9A"sv, ByteOrder::Little, ReadPlaceableWmf},
    {"\x01\0\x09\0\0"sv, ByteOrder::Little, ReadPlainWmf},
    {"\x02\0\x09\0\0"sv, ByteOrder::Little, ReadPlainWmf},
};

}  // namespace

VariantImage VariantImage::fromRawData(std::string_view bytes) {
    for (const Reader& reader : kReaders) {
        if (bytes.starts_with(reader.signature))
            return reader.read(Bytes(bytes, reader.order));
    }
    return {};
}

}  // namespace dro
