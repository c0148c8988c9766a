/*
 * Stores pictures as files in a temporary folder and points the elements that show them to these
 * files. Write and Attach meet in a map under the picture's number and may come in either order:
 * whichever is later sets the src. PathOfPictureSource turns such a src back into a path, so it
 * has to undo exactly what PictureSourceOf does.
 */
#include "writer/common/picture_files.h"

#include "base/io/files.h"
#include "base/io/paths.h"
#include "base/text/format.h"
#include "win32/file_system.h"
#include "win32/number_text.h"

WStringView PictureExtension(dro::PictureFormat format) {
    using dro::PictureFormat;
    // The host hands pictures of this format over as PNG.
    constexpr PictureFormat kConvertedFormat{4};
    switch (format == kConvertedFormat ? PictureFormat::Png : format) {
    case PictureFormat::Emf:
        return u".emf";
    case PictureFormat::Wmf:
        return u".wmf";
    case PictureFormat::Png:
        return u".png";
    case PictureFormat::Jpeg:
        return u".jpg";
    case PictureFormat::Bmp:
        return u".bmp";
    case PictureFormat::Tiff:
        return u".tif";
    case PictureFormat::Gif:
        return u".gif";
    default:
        return {};
    }
}

namespace writer {
namespace {

constexpr WStringView kFileScheme = u"file://";

// The file URL of an absolute path, in quotation marks.
WString PictureSourceOf(WStringView path) {
    WString source = u'"' + WString(kFileScheme);
    for (const char16_t c : path) {
        // The percent sign must be escaped as well, or a name that contains "%20" would be read
        // back with a blank. Characters beyond ASCII stay as they are.
        if (c <= ' ' || WStringView(u"\"#%&<>?\\").find(c) != WStringView::npos)
            AppendFormatWString(source, u"%%%02X", unsigned{c});
        else
            source += c;
    }
    return source + u'"';
}

bool ReplaceFile(const WString& path, std::string_view bytes) {
    // An earlier file may be read-only, or a link to somewhere else.
    DeleteFileW(path);
    KComPtr<IStream> file;
    if (FAILED(CreateFileStream(path, STGM_WRITE | STGM_CREATE | STGM_NOFOLLOW, file.Put())))
        return false;
    if (SUCCEEDED(WriteAll(*file, bytes)))
        return true;
    DeleteFileW(path);
    return false;
}

}  // namespace

WString PathOfPictureSource(WStringView source) {
    // The first and the last character are dropped unseen as the quotation marks, so there must be
    // at least two.
    if (source.size() < 2)
        return {};
    source = source.substr(1, source.size() - 2);
    if (StartsWithNoCase(source, kFileScheme))
        source.remove_prefix(kFileScheme.size());
    // Escapes stand for single bytes, so the text is unescaped in its local encoding and only then
    // widened.
    return LocalToWide(UnescapeUrl(WideToLocal(source)));
}

HRESULT PictureFiles::Write(int32_t number, dro::PictureFormat format, std::string_view bytes) {
    const WString folder = GetTempPathW() + u"nvohtml";
    const WString name = u"/clip_image" + IntegerToText(number) + WString(PictureExtension(format));
    // The folder has to exist before its final path can be asked for below.
    if (!EnsurePrivateDirectory(folder))
        return E_FAIL;
    // The temporary directory may be given as a relative path, which would mean nothing in the page.
    const std::optional<WString> absoluteFolder = GetFinalPathNameW(folder);
    if (!absoluteFolder || !ReplaceFile(*absoluteFolder + name, bytes))
        return E_FAIL;

    // Reached only after the file has been written, so a failure leaves the records as they were.
    // The entry is created here if no shape has asked for the picture yet.
    Picture& picture = pictures_[number];
    picture.source = PictureSourceOf(*absoluteFolder + name);
    for (const RefPtr<HtmlNode>& record : picture.records)
        record->SetAttribute(Attr::Src, picture.source);
    return S_OK;
}

void PictureFiles::Attach(HtmlNode& pictureRecord, int32_t number) {
    Picture& picture = pictures_[number];
    // Kept even when the source is already known, so that writing the same number again reaches
    // this record too.
    picture.records.emplace_back(&pictureRecord);
    if (!picture.source.IsEmpty())
        pictureRecord.SetAttribute(Attr::Src, picture.source);
}

}  // namespace writer
