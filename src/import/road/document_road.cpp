// The document road: a page is parsed into a document, which passes then turn into the spreadsheet model.

#include "import/road/document_road.h"

#include "base/io/memory_blocks.h"
#include "base/names/name_tables.h"
#include "import/actions/frameset/frameset_workbook.h"
#include "import/actions/spreadsheet/ss_templates.h"
#include "import/actions/styles/style_templates.h"
#include "import/dom/reader/dom_builder.h"
#include "import/layout/layout_templates.h"
#include "import/layout/presentation_templates.h"

namespace {

// Clipboard text ends at a NUL; the rest of its block is whatever that memory held before. In UTF-16 the header would
// not begin with these bytes.
KComPtr<IStream> OpenBlock(HGLOBAL block) {
    if (const std::string_view bytes = GlobalView(block); bytes.starts_with("Version:"))
        return CreateStreamFromBuffer(bytes.substr(0, bytes.find('\0')));
    KComPtr<IStream> stream;
    ThrowIfFailed(CreateStreamOnHGlobal(block, /*freeOnRelease=*/false, stream.Put()));
    return stream;
}

HRESULT Parse(const FilterMedium& source, IDomBuilder& builder) {
    SaxParseSession session;
    if (source.kind == MediumKind::File && source.path)
        return session.ParseFile(ParserKind::Html, source.path, builder);

    KComPtr<IStream> stream;
    if (source.kind == MediumKind::Stream)
        stream = source.stream;
    else if (source.kind == MediumKind::MemoryBlock && source.block)
        stream = OpenBlock(source.block);
    return stream ? session.ParseStream(ParserKind::Html, *stream, builder) : E_FAIL;
}

RefPtr<RFDocument> ReadPage(const FilterMedium& source) {
    KHtmlDomBuilder builder;
    const HRESULT parsed = Parse(source, builder);
    CheckOrThrow(parsed != E_OUTOFMEMORY, parsed);
    CheckOrThrow(SUCCEEDED(parsed) && builder.GetDocument()->HasChildren(), E_FAIL);
    return builder.GetDocument();
}

template <class Build, class... State>
RefPtr<RFDocument> RunPass(RFDocument& document, Build buildTemplates, State&&... state) {
    TsfmConfig config;
    buildTemplates(config, state...);
    return NodeCast<RFDocument>(RunTemplates(document, config).Get());
}

// For a pass that the later ones can do without. A lack of memory still fails the import.
template <class Pass>
void RunOrSkip(Pass pass) {
    try {
        pass();
    } catch (...) {
        if (FailureOfCurrentException() == E_OUTOFMEMORY)
            throw;
    }
}

RefPtr<RFDocument> Import(const FilterMedium& source, const HtmlImportOptions& options) {
    const LibraryCall call;
    VmlInConditionalComments = options.mode != ImportMode::Model;

    RefPtr<RFDocument> page = ReadPage(source);
    if (source.kind == MediumKind::File) {
        RunOrSkip([&] {
            if (RefPtr<RFDocument> sheets = ImportFramesetWorkbook(*page, source.path, options.archiveFolder))
                page = std::move(sheets);
        });
    }

    StyleCollection* styles = nullptr;
    RunOrSkip([&] { RunPass(*page, BuildFmtArrTemplates, styles); });
    if (options.mode == ImportMode::Presentation)
        return RunPass(*page, BuildMavTblTemplates);

    RunPass(*page, BuildGtaTemplates, GtaContext(page->sourceSize.pageBytes));
    if (!options.palette.empty())
        page->SetPalette(options.palette);
    return RunPass(*page, BuildSsTemplates);
}

}  // namespace

HRESULT ImportHtml(const FilterMedium& source, const HtmlImportOptions& options, RefPtr<RFDocument>& result) noexcept {
    try {
        result = Import(source, options);
        return S_OK;
    } catch (...) {
        return FailureOfCurrentException(E_FAIL);
    }
}

RefPtr<RFDocument> ReadPageHead(std::string_view page, WStringView baseUrl) {
    std::string text = "\xEF\xBB\xBF";
    // The reader finds the address on the SourceURL line of a header. The header is a comment, so that it is no text
    // of the page, as it would be wherever the reader takes the page to start at its beginning: a page without an html
    // element, or one with a content tag, even inside a comment, before it.
    const std::string url = WideToUtf8(baseUrl);
    if (!baseUrl.empty() && url.find("--") == std::string::npos)
        text.append("<!--Version:1.0\r\nSourceURL:").append(url).append("\r\n-->");
    else if (!baseUrl.empty())
        text.append("Version:1.0\r\nSourceURL:").append(url).append("\r\n");
    text.append(page);
    const KComPtr<IStream> stream = CreateStreamFromBuffer(text);
    RefPtr<RFDocument> model;
    if (FAILED(ImportHtml(FilterMedium::OfStream(stream.Get()), {}, model)))
        return nullptr;
    return model;
}
