#include "import/actions/frameset/sheet_files.h"

#include "base/io/files.h"
#include "base/io/paths.h"
#include "import/dom/reader/dom_builder.h"
#include "win32/file_system.h"

namespace {

constexpr uint64_t kMegabyte = 1 << 20;

// The work on style sheets counts in rules, each of which takes nearly a kilobyte in every sheet that links it.
constexpr double kStyleWorkOfAMegabyte = 700'000;
constexpr uint64_t kStyleCharactersPerRule = 256;

// Null when the file cannot be read.
RefPtr<RFDocument> ParsePage(const WString& path) {
    try {
        KHtmlDomBuilder builder;
        ThrowIfFailed(SaxParseSession().ParseFile(ParserKind::Html, path, builder));
        return builder.GetDocument();
    } catch (...) {
        if (FailureOfCurrentException() == E_OUTOFMEMORY)
            throw;
        return nullptr;
    }
}

}  // namespace

SheetFiles::SheetFiles(WStringView mainPath, WStringView archiveFolder) : archiveFolder_(archiveFolder) {
    mainPage_.PushBasePath(mainPath);
}

WString SheetFiles::PathOf(WStringView href) const {
    return mainPage_.ResolvePath(LocalPathOfReference(LocalToWide(UnescapeUrl(WideToLocal(href)))));
}

RefPtr<HtmlNode> SheetFiles::Load(const WString& path) {
    const std::optional<uint64_t> bytes = GetFileSize(path);
    if (!bytes || (!archiveFolder_.empty() && !IsInsideFolder(path, archiveFolder_)))
        return nullptr;
    NoteReading(path, *bytes);
    const RefPtr<RFDocument> page = ParsePage(path);
    if (!page)
        return nullptr;
    NoteStyles(page->sourceSize);
    return NodeCast<HtmlNode>(page->FindChild(Html::Html));
}

// A short list of sheets that all name one file would otherwise make a workbook of any size.
void SheetFiles::NoteReading(const WString& path, uint64_t bytes) {
    const bool isNew = read_.insert(GetFinalPathNameW(path).value_or(path)).second;
    (isNew ? pageBytes_ : bytesReadAgain_) += bytes;
    CheckOrThrow(bytesReadAgain_ <= std::max(pageBytes_, kMegabyte), E_OUTOFMEMORY);
}

// Every sheet reads the workbook's styles again. A larger workbook has both more sheets and more styles, so it is
// allowed the square of its size.
void SheetFiles::NoteStyles(const SourceSize& page) {
    styleWork_ += page.styleRules + page.linkedStyleLength / kStyleCharactersPerRule;
    longestStyles_ = std::max(longestStyles_, page.linkedStyleLength);
    const double megabytes = static_cast<double>(std::max(pageBytes_ + longestStyles_, kMegabyte)) / kMegabyte;
    CheckOrThrow(static_cast<double>(styleWork_) <= kStyleWorkOfAMegabyte * megabytes * megabytes, E_OUTOFMEMORY);
}
