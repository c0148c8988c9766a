/*
 * Feeds hand-built picture headers to the image reader, a compressed metafile to the inflater and
 * library names to the loader, and checks what each accepts. Headers are written as hex text,
 * turned to bytes by one helper and reduced by another to a tuple, so that a single comparison
 * covers format, size and resolution. The same table serves a second purpose: each entry is
 * replayed at every shorter length.
 */
#include "nvo/image.h"

#include <gtest/gtest.h>

#include "base/io/memory_blocks.h"
#include "nvo/library.h"
#include "support/files.h"
#include "win32/com_ptr.h"

namespace {

using dro::PictureFormat;

// Blanks are only for the eye and go first; the rest is read two digits to a byte, so "01 2C"
// gives the bytes 1 and 44.
std::string FromHex(std::string_view hex) {
    std::string digits(hex);
    std::erase(digits, ' ');
    std::string bytes;
    for (size_t at = 0; at < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return bytes;
}

auto Measure(std::string_view bytes) {
    const auto image = dro::VariantImage::fromRawData(bytes);
    return std::tuple(image.format, image.width, image.height, image.logicalDpiX, image.logicalDpiY);
}

TEST(Image, HeadersGiveSizeAndResolution) {
    // The resolutions need converting. PNG counts pixels per metre: 0x2E23 is 11811, times 0.0254
    // gives 300. The JPEG counts per centimetre: 118 times 2.54 rounds to 300. The BMP height
    // FAFFFFFF is -6, reported as 6. The EMF frame is in hundredths of a millimetre: 2540 is one
    // inch, hence 96 pixels. The placeable WMF spans -720 to 720 at 1440 units to the inch, again
    // 96. An empty expectation stands for no format and all zeros.
    const std::pair<std::string, decltype(Measure(""))> cases[] = {
        {FromHex("89504E470D0A1A0A 0000000D 49484452 0000012C 00000002 0802000000 00000000"
                 "00000009 70485973 00002E23 00000B13 01 00000000"),
         {PictureFormat::Png, 300, 2, 300, 72}},
        {FromHex("FFD8 FFE0 0010 4A46494600 0101 02 0076 0026 0000 FFC4 0002 FF FFC2 0011 08 0020 0140"),
         {PictureFormat::Jpeg, 320, 32, 300, 97}},
        {FromHex("474946383761 0001 0300"), {PictureFormat::Gif, 256, 3, 0, 0}},
        {FromHex("424D 000000000000000000000000 28000000 05000000 FAFFFFFF 010018000000000000000000 C40E0000 C40E0000"),
         {PictureFormat::Bmp, 5, 6, 96, 96}},
        {FromHex("4D4D002A 00000008 0003 0100000300000001 00070000 0101000400000001 00000009 011A000500000001 00000032"
                 "00000000 00000258 00000002"),
         {PictureFormat::Tiff, 7, 9, 300, 0}},
        {FromHex("01000000 58000000 00000000000000000000000000000000 00000000 00000000 EC090000 F6040000 20454D46"),
         {PictureFormat::Emf, 96, 48, 96, 96}},
        {FromHex("D7CDC69A 0000 30FD 0000 D002 6801 A005"), {PictureFormat::Wmf, 96, 24, 96, 96}},
        {FromHex("0100 0900 0003"), {PictureFormat::Wmf, 0, 0, 0, 0}},
        {"BMW owners", {}},
        {"<svg/>", {}},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(Measure(bytes), expected);
        // A file that is cut short is read within its bounds, and never becomes another kind of picture.
        for (size_t size = 0; size < bytes.size(); ++size) {
            // The cut gets a block of its own size: a view into the whole text would have the
            // missing bytes right behind it, and reading too far would go unnoticed.
            const std::vector<char> cut(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(size));
            const PictureFormat format = std::get<0>(Measure({cut.data(), cut.size()}));
            EXPECT_TRUE(format == std::get<0>(expected) || format == PictureFormat::Unknown);
        }
    }
}

TEST(Image, CompressedMetafileMustBeWholeAndWithinTheLimit) {
    const std::string compressed = ReadFile(SourcePath("tests/pages/drawing/arrow.wmz"));
    const auto inflatedSize = [&](std::string_view bytes, uint64_t limit) -> std::optional<uint64_t> {
        KComPtr<IStream> stream;
        STATSTG status;
        if (!_XCreateStreamFromWmz(CreateStreamFromBuffer(bytes).Get(), limit, stream.Put()))
            return std::nullopt;
        stream->Stat(&status);
        return status.cbSize;
    };
    // The limit is inclusive: 66 bytes pass at 66 and fail at 65. The later cases allow 1000, so
    // that their refusal cannot come from the limit.
    EXPECT_EQ(inflatedSize(compressed, 66), 66u);
    EXPECT_EQ(inflatedSize(compressed, 65), std::nullopt);
    EXPECT_EQ(inflatedSize(compressed.substr(0, compressed.size() - 1), 1000), std::nullopt);
    EXPECT_EQ(inflatedSize("not compressed", 1000), std::nullopt);
}

TEST(Library, LoadsByBareNameOnly) {
    EXPECT_EQ(_Xloadlibrary(u"missing.dll", 0), nullptr);
    // A full path is refused even when it leads to a library of this build.
    const std::string runtime = BuildPath("lib/libnvo.so");
    EXPECT_EQ(_Xloadlibrary(std::u16string(runtime.begin(), runtime.end()).c_str(), 0), nullptr);

    const HMODULE library = _Xloadlibrary(u"libz.so.1", 0);
    void* address = nullptr;
    EXPECT_EQ(_Xgetprocaddr(library, "zlibVersion", &address), S_OK);
    EXPECT_EQ(_Xgetprocaddr(library, "DllGetClassObject", &address), E_FAIL);
    _Xfreelibrary(library);
}

}  // namespace
