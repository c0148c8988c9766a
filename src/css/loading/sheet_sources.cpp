#include "css/loading/sheet_sources.h"

#include "frame/base/io/files.h"
#include "frame/base/io/memory_blocks.h"
#include "frame/base/io/paths.h"
#include "frame/base/io/temp_folder.h"
#include "mht/mht_unpacker.h"
#include "nvo/download_cache.h"
#include "parser/decode/encoding_detection.h"

namespace cssengine {
namespace {

constexpr uint64_t kMaxSheetBytes = 16 << 20;
constexpr uint32_t kHeadTimeoutSeconds = 1;
constexpr uint32_t kGetTimeoutSeconds = 2;
constexpr uint32_t kDownloadTimeoutSeconds = 10;
constexpr uint32_t kArchiveSampleBytes = 2048;

struct ByteOrderMark {
    std::string_view bytes;
    UINT codePage;
};

constexpr ByteOrderMark kByteOrderMarks[] = {
    {"\xEF\xBB\xBF", CP_UTF8}, {"\xFF\xFE", CP_UTF16LE}, {"\xFE\xFF", CP_UTF16BE}};

constexpr WStringView kPageTags[] = {u"<html", u"<head", u"<body", u"<table"};

std::optional<WString> ReadSheetFile(WStringView path) {
    const std::optional<std::string> bytes = ReadRegularFile(path, kMaxSheetBytes);
    if (!bytes)
        return std::nullopt;
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (bytes->starts_with(mark.bytes))
            return MultiByteToWideChar(mark.codePage, std::string_view(*bytes).substr(mark.bytes.size()));
    }
    return Utf8OrLocalToWString(*bytes, IsLikelyUtf8(*bytes));
}

// Whether the server has the resource, found out within a few seconds. Some servers answer a HEAD request with an error
// and still deliver.
bool ProbeUrl(const std::string& url) {
    return _XUrlTransfer({url.c_str(), kHeadTimeoutSeconds}, nullptr) ||
           _XUrlTransfer({url.c_str(), kGetTimeoutSeconds, kMaxSheetBytes}, CreateStreamFromBuffer({}).Get());
}

// A server may send its error page in place of the sheet.
bool IsPage(WStringView text) {
    return std::ranges::any_of(kPageTags,
                               [text](WStringView tag) { return FindNoCase(text, tag) != WStringView::npos; });
}

std::optional<WString> FetchRemoteStyleSheet(const std::string& url) {
    if (!ProbeUrl(url))
        return std::nullopt;
    WString file;
    if (!_XUrlDownloadToCacheFile({url.c_str(), kDownloadTimeoutSeconds, kMaxSheetBytes}, file))
        return std::nullopt;
    std::optional<WString> text = ReadSheetFile(file);
    if (text && (text->empty() || IsPage(*text)))
        text.reset();
    return text;
}

}  // namespace

WString ResolveSheetLocation(WStringView href, WStringView base) {
    const std::string reference = WideToUtf8(href);
    const std::string baseText = WideToUtf8(base);
    if (IsDownloadableUrl(reference))
        return Utf8ToWide(EscapeUrl(reference));
    if (IsRelativePath(reference) && base.empty())
        return {};

    // A file's name may itself hold a "%", so the escapes are decoded before the base is joined to them.
    const bool staysRemote = IsRelativePath(reference) && IsDownloadableUrl(baseText);
    std::string location;
    ResolveRelativePath(location, staysRemote ? reference : UnescapeUrl(reference), baseText);
    return LocalPathOfReference(Utf8ToWide(location));
}

std::optional<WString> LoadStyleSheet(WStringView location) {
    const std::string text = WideToUtf8(location);
    if (IsDownloadableUrl(text))
        return FetchRemoteStyleSheet(EscapeUrl(text));
    return IsUrl(text) ? std::nullopt : ReadSheetFile(location);
}

std::optional<WString> LoadFromArchive(WStringView href, WStringView archivePath, WStringView partName) {
    const WString archive(archivePath);
    if (IsMhtFile(archive) != S_OK)
        return std::nullopt;
    const std::optional<TempFolder> folder = TempFolder::Create();
    if (!folder)
        return std::nullopt;

    const std::unique_ptr<IKMHT2HTM> unpacker = CreateMhtUnpacker();
    const UINT codePage = GuessFileEncoding(archive, nullptr, kArchiveSampleBytes);
    if (FAILED(unpacker->Init(archive.c_str(), folder->Path().c_str(), codePage)) || FAILED(unpacker->Unpack()) ||
        !unpacker->GetMainFile())
        return std::nullopt;

    std::string part;
    JoinRelativePath(part, WideToUtf8(partName), WideToUtf8(unpacker->GetMainFile()));
    return LoadStyleSheet(ResolveSheetLocation(href, Utf8ToWide(part)));
}

}  // namespace cssengine
