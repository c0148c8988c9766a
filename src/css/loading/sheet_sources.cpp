#include "css/loading/sheet_sources.h"

#include "base/io/files.h"
#include "base/io/memory_blocks.h"
#include "base/io/paths.h"
#include "base/io/temp_folder.h"
#include "mht/mht_unpacker.h"
#include "nvo/download_cache.h"
#include "parser/decode/encoding_detection.h"
#include "win32/code_page.h"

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

// The charset that a sheet names in an @charset rule at its very start, the only place where a browser reads one.
std::optional<UINT> OwnCharset(std::string_view bytes) {
    constexpr std::string_view kRule = "@charset ";
    if (!StartsWithNoCase(bytes, kRule))
        return std::nullopt;
    bytes.remove_prefix(kRule.size());
    const size_t end = bytes.starts_with('"') || bytes.starts_with('\'') ? bytes.find(bytes.front(), 1) : bytes.npos;
    return end == bytes.npos ? std::nullopt : CodePageOfCharset(bytes.substr(1, end - 1));
}

std::optional<SheetText> DecodeSheet(std::string_view bytes, UINT inherited) {
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (!bytes.starts_with(mark.bytes))
            continue;
        std::optional<WString> text = MultiByteToWideChar(mark.codePage, bytes.substr(mark.bytes.size()));
        return text ? std::optional<SheetText>({*std::move(text), mark.codePage}) : std::nullopt;
    }
    // The sheet's own rule reads as ASCII, so whatever it names, the sheet is not in 16- or 32-bit units; the page's
    // claim of them holds only for a sheet that can be in them.
    const std::optional<UINT> own = OwnCharset(bytes);
    const UINT codePage = CodePageClaimedFor(own.value_or(inherited), own ? "@charset" : bytes).value_or(CP_UTF8);
    if (std::optional<WString> text = codePage ? MultiByteToWideChar(codePage, bytes) : std::nullopt)
        return SheetText{*std::move(text), codePage};
    // Nothing tells the charset, so the sheet's imports are not told one either.
    return SheetText{Utf8OrLocalToWString(bytes, IsLikelyUtf8(bytes)), 0};
}

std::optional<SheetText> ReadSheetFile(WStringView path, UINT inherited) {
    const std::optional<std::string> bytes = ReadRegularFile(path, kMaxSheetBytes);
    return bytes ? DecodeSheet(*bytes, inherited) : std::nullopt;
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

std::optional<SheetText> FetchRemoteStyleSheet(const std::string& url, UINT inherited) {
    if (!ProbeUrl(url))
        return std::nullopt;
    WString file;
    if (!_XUrlDownloadToCacheFile({url.c_str(), kDownloadTimeoutSeconds, kMaxSheetBytes}, file))
        return std::nullopt;
    std::optional<SheetText> sheet = ReadSheetFile(file, inherited);
    if (sheet && (sheet->text.empty() || IsPage(sheet->text)))
        sheet.reset();
    return sheet;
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

std::optional<SheetText> LoadStyleSheet(WStringView location, UINT inherited) {
    const std::string text = WideToUtf8(location);
    if (IsDownloadableUrl(text))
        return FetchRemoteStyleSheet(EscapeUrl(text), inherited);
    return IsUrl(text) ? std::nullopt : ReadSheetFile(location, inherited);
}

std::optional<SheetText> LoadFromArchive(WStringView href, WStringView archivePath, WStringView partName,
                                         UINT inherited) {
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
    return LoadStyleSheet(ResolveSheetLocation(href, Utf8ToWide(part)), inherited);
}

}  // namespace cssengine
