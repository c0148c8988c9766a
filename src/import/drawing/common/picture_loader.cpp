#include "import/drawing/common/picture_loader.h"

#include <chrono>

#include "base/io/files.h"
#include "base/io/memory_blocks.h"
#include "base/io/paths.h"
#include "base/io/url_download.h"
#include "import/context/write_context.h"
#include "nvo/image.h"
#include "win32/file_system.h"

namespace {

constexpr uint32_t kDownloadSeconds = 6;
// A page may name thousands of pictures on a server that never answers.
constexpr double kMaxBookDownloadSeconds = 120;

// A few kilobytes of compressed metafiles can stand for any amount of memory, so the book has a limit as well.
constexpr uint64_t kMaxBookPictureBytes = 256 << 20;
// And for any amount of work: each that inflates past the limit of a picture is thrown away, but was inflated all the
// same.
constexpr uint64_t kMaxBookInflatedBytes = 256 << 20;

std::optional<uint32_t> AddPicture(KSsWriteContext& context, std::string_view bytes) {
    const auto image = dro::VariantImage::fromRawData(bytes);
    if (image.format == dro::PictureFormat::Unknown || bytes.size() > kMaxBookPictureBytes - context.pictureBytes)
        return std::nullopt;
    context.pictureBuffers.push_back({.file = CreateHGblFromBuffer(bytes), .image = image});
    context.pictureBytes += bytes.size();
    return static_cast<uint32_t>(context.pictureBuffers.size() - 1);
}

template <class Load>
std::optional<uint32_t> LoadOnce(KSsWriteContext& context, const WString& address, Load load) {
    const auto [known, isNew] = context.pictureNumbers.try_emplace(address);
    if (isNew)
        known->second = load();
    return known->second;
}

uint64_t RoomForPicture(const KSsWriteContext& context) {
    return std::min(kMaxResourceBytes, kMaxBookPictureBytes - context.pictureBytes);
}

// A compressed metafile is known by its bytes, as a server or a page may name it as it likes: no picture starts as
// gzip does. One that is damaged, or inflates to more than the room left, is no picture.
std::optional<uint32_t> AddPictureFrom(KSsWriteContext& context, std::string_view bytes) {
    if (!bytes.starts_with("\x1F\x8B"))
        return AddPicture(context, bytes);
    const uint64_t inflationLeft = kMaxBookInflatedBytes - std::min(context.inflatedBytes, kMaxBookInflatedBytes);
    const uint64_t room = std::min(RoomForPicture(context), inflationLeft);
    if (room == 0)
        return std::nullopt;
    KComPtr<IStream> inflated;
    uint64_t inflatedBytes = 0;
    const bool isWhole =
        _XCreateStreamFromWmz(CreateStreamFromBuffer(bytes).Get(), room, inflated.Put(), &inflatedBytes);
    context.inflatedBytes += inflatedBytes;
    if (!isWhole)
        return std::nullopt;
    const std::optional<std::string> picture = ReadToEnd(*inflated, room);
    return picture ? AddPicture(context, *picture) : std::nullopt;
}

std::optional<uint32_t> DownloadPicture(KSsWriteContext& context, const WString& url) {
    if (context.downloadSeconds >= kMaxBookDownloadSeconds)
        return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    const KUrlDownload download(url, kDownloadSeconds);
    context.downloadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return AddPictureFrom(context, download.Bytes());
}

std::optional<uint32_t> LoadFromUrl(KSsWriteContext& context, const WString& url) {
    return LoadOnce(context, url, [&] { return DownloadPicture(context, url); });
}

std::optional<uint32_t> LoadFromFile(KSsWriteContext& context, const WString& path) {
    // A file has endless spellings, and each would get a copy of its own.
    const std::optional<WString> finalPath = GetFinalPathNameW(path);
    if (!finalPath)
        return std::nullopt;
    return LoadOnce(context, *finalPath, [&] {
        const KComPtr<IStream> stream = OpenRegularFile(path);
        const std::optional<std::string> bytes = stream ? ReadToEnd(*stream, RoomForPicture(context)) : std::nullopt;
        return bytes ? AddPictureFrom(context, *bytes) : std::nullopt;
    });
}

WString ResolveImagePath(const std::string& reference, const std::string& page) {
    const bool leadsToUrl = IsUrl(page) && IsRelativePath(reference);
    std::string resolved;
    ResolveRelativePath(resolved, leadsToUrl ? reference : UnescapeUrl(reference), page);
    return Utf8ToWide(resolved);
}

}  // namespace

WString ResolvePictureSource(WStringView source, WStringView base) {
    // The parts of an archive that a "cid:" reference names are unpacked beside the page.
    constexpr WStringView kContentId = u"cid:";
    source = Trim(source);
    if (source.starts_with(kContentId))
        source.remove_prefix(kContentId.size());

    const std::string reference = WideToUtf8(source);
    if (reference.empty() || IsUrl(reference))
        return WString(source);
    return ResolveImagePath(reference, WideToUtf8(base));
}

std::optional<uint32_t> LoadPicture(KSsWriteContext& context, WStringView source) {
    const WString address =
        ResolvePictureSource(source, context.sheetBasePath.empty() ? context.sourcePath : context.sheetBasePath);
    const std::string narrow = WideToUtf8(address);
    if (IsDownloadableUrl(narrow))
        return LoadFromUrl(context, address);
    if (narrow.empty() || IsUrl(narrow))
        return std::nullopt;
    return LoadFromFile(context, LocalPathOfReference(address));
}
