#include "css/loading/sheet_loader.h"

#include "base/io/files.h"
#include "base/io/paths.h"
#include "css/loading/sheet_sources.h"
#include "win32/file_system.h"

namespace cssengine {
namespace {

constexpr size_t kMaxImportDepth = 16;
constexpr size_t kMaxAttempts = 256;
constexpr size_t kMaxLoadedLength = 32 << 20;
// Every reference is joined to the base, and no server or file system takes a longer one.
constexpr size_t kMaxLocationLength = 1 << 13;

// A "file:" address as a path; a path or any other address as it is.
WString WithoutFileScheme(WStringView url) {
    if (!StartsWithNoCase(url, u"file://"))
        return WString(url);
    return Utf8ToWide(UnescapeUrl(WideToUtf8(LocalPathOfReference(url))));
}

}  // namespace

void SheetLoader::SetBaseUrl(WStringView url) {
    base_ = url.size() <= kMaxLocationLength ? WithoutFileScheme(url) : WString();
    if (root_.empty())
        root_ = base_;
}

bool SheetLoader::MayTryAnother() const {
    return attempts_ < kMaxAttempts && loadedLength_ < kMaxLoadedLength && beingParsed_.size() < kMaxImportDepth;
}

HRESULT SheetLoader::Load(WStringView href, UINT codePage, CSSParser& parser) {
    if (href.empty() || !MayTryAnother())
        return E_FAIL;
    // As in a browser, a sheet that names no charset of its own is read in the one that its link names, else in that
    // of the sheet that imports it, else in the page's.
    const UINT inherited = codePage ? codePage : beingParsed_.empty() ? pageCodePage_ : beingParsed_.back().codePage;
    // An import is looked for beside its own sheet first, and then beside the page.
    if (!beingParsed_.empty() && SUCCEEDED(LoadRelativeTo(beingParsed_.back().location, href, inherited, parser)))
        return S_OK;
    return LoadRelativeTo(base_, href, inherited, parser);
}

HRESULT SheetLoader::LoadRelativeTo(WStringView base, WStringView href, UINT inherited, CSSParser& parser) {
    const WString location = ResolveSheetLocation(href, base);
    if (location.empty() || failed_.contains(location))
        return E_FAIL;
    if (std::ranges::any_of(beingParsed_, [&](const OpenSheet& open) { return open.location == location; }))
        return S_OK;

    ++attempts_;
    std::optional<SheetText> sheet = LoadStyleSheet(location, inherited);
    if (!sheet)
        sheet = LoadFromMhtml(href, inherited);
    if (!sheet) {
        failed_.insert(location);
        return E_FAIL;
    }

    loadedLength_ += sheet->text.size();
    beingParsed_.push_back({location, sheet->codePage});
    parser.ParseStyleSheet(sheet->text);
    beingParsed_.pop_back();
    return S_OK;
}

std::optional<SheetText> SheetLoader::LoadFromMhtml(WStringView href, UINT inherited) {
    constexpr WStringView kScheme = u"mhtml:";
    if (!IsRelativePath(WideToUtf8(href)))
        return std::nullopt;
    const WString root =
        WithoutFileScheme(WStringView(root_).substr(StartsWithNoCase(root_, kScheme) ? kScheme.size() : 0));
    std::optional<SheetText> text;
    if (root != base_)
        text = LoadStyleSheet(ResolveSheetLocation(href, root), inherited);

    // A file that merely has a "!" in its name could otherwise have its neighbour unpacked for every link.
    if (GetFileSize(root))
        return text;

    // The archive's path and the part's name may both hold a "!" themselves.
    WStringView archive = root;
    while (!text && Contains(archive, u"!") && MayTryAnother()) {
        ++attempts_;
        archive = archive.substr(0, archive.rfind(u'!'));
        text = LoadFromArchive(href, archive, WStringView(root).substr(archive.size() + 1), inherited);
    }
    return text;
}

}  // namespace cssengine
