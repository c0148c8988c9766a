#include "import/actions/frameset/sheet_files.h"

#include "frame/base/io/files.h"
#include "frame/base/io/paths.h"
#include "import/dom/reader/dom_builder.h"
#include "win32/file_system.h"

namespace {

// A short list of sheets that all name one file would otherwise make a workbook of any size.
constexpr uint64_t kMaxBytesReadAgain = 1 << 20;

RefPtr<HtmlNode> ParsePage(const WString& path) {
    KHtmlDomBuilder builder;
    SaxParseSession session;
    ThrowIfFailed(session.ParseFile(ParserKind::Html, path, builder));
    return NodeCast<HtmlNode>(builder.GetDocument()->FindChild(Html::Html));
}

}  // namespace

SheetFiles::SheetFiles(WStringView mainPath, WStringView archiveFolder) : archiveFolder_(archiveFolder) {
    mainPage_.PushBasePath(mainPath);
}

WString SheetFiles::PathOf(WStringView href) const {
    return mainPage_.ResolvePath(LocalPathOfReference(LocalToWide(UnescapeUrl(WideToLocal(href)))));
}

RefPtr<HtmlNode> SheetFiles::Load(const WString& path) {
    if (!GetFileSize(path) || (!archiveFolder_.empty() && !IsInsideFolder(path, archiveFolder_)))
        return nullptr;
    NoteReading(path);
    try {
        return ParsePage(path);
    } catch (const vy_exception& failure) {
        if (failure.hr == E_OUTOFMEMORY)
            throw;
        return nullptr;
    }
}

void SheetFiles::NoteReading(const WString& path) {
    if (read_.insert(GetFinalPathNameW(path).value_or(path)).second)
        return;
    bytesReadAgain_ += GetFileSize(path).value_or(0);
    CheckOrThrow(bytesReadAgain_ <= kMaxBytesReadAgain, E_OUTOFMEMORY);
}
