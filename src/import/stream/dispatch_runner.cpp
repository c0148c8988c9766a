/*
 * Streams one page into the host's book: the source is opened, converted to UTF-8, scanned once
 * for declared cell values, then parsed with the dispatcher receiving the events. The scan comes
 * first because the dispatcher picks its rule for reading cells when a table begins. Failures
 * before StartDocument return their own code; later ones still reach EndDocument, which finishes
 * or abandons the book, and come back as E_FAIL.
 */
#include "import/stream/dispatch_runner.h"

#include "import/cells/shown_text.h"
#include "import/dom/reader/page_start.h"
#include "nvo/streams.h"
#include "parser/decode/utf8_conversion.h"
#include "parser/html/parse_html.h"

namespace {

HRESULT OpenSource(const FilterMedium& source, KComPtr<IStream>& stream) {
    switch (source.kind) {
    case MediumKind::MemoryBlock:
        return CreateStreamOnHGlobal(source.block, /*freeOnRelease=*/false, stream.Put());
    case MediumKind::File:
        return _XCreateStreamOnFile(source.path, STGM_SHARE_DENY_NONE, stream.Put());
    case MediumKind::Stream:
        return stream.Assign(source.stream) ? S_OK : E_FAIL;
    }
    return E_FAIL;
}

// Reads the page once more, up to the first attribute that declares a value, and leaves it where it was.
bool DeclaresCellValues(IStream& page) {
    uint64_t start = 0;
    ThrowIfFailed(page.Seek(0, STREAM_SEEK_CUR, &start));
    constexpr size_t kBlock = size_t{1} << 16;
    // Enough for an attribute's name to be found across two blocks.
    constexpr size_t kKept = 8;
    std::string text;
    std::string block(kBlock, '\0');
    bool declares = false;
    ULONG read = 0;
    while (!declares && SUCCEEDED(page.Read(block.data(), kBlock, &read)) && read > 0) {
        text.append(block, 0, read);
        declares = shown_text::DeclaresCellValues(text);
        // The tail is joined to the next block: of 65,536 bytes the first 65,528 go, while a text
        // of 5 bytes stays whole, as min keeps the subtraction from wrapping.
        text.erase(0, text.size() - std::min(text.size(), kKept));
    }
    ThrowIfFailed(page.Seek(static_cast<int64_t>(start), STREAM_SEEK_SET, nullptr));
    return declares;
}

}  // namespace

HRESULT KHtmlDispathRunner::Run() {
    KComPtr<IStream> source;
    KComPtr<IStream> page;
    UINT codePage = 0;
    HRESULT opened = OpenSource(source_, source);
    if (SUCCEEDED(opened))
        opened = ConvertStreamToUtf8(source.Get(), page.Put(), &codePage);
    if (FAILED(opened))
        return opened;
    dispatcher_.SetPageCodePage(codePage);
    try {
        dispatcher_.SetShowsTextAlone(!DeclaresCellValues(*page));
    } catch (...) {
        return FailureOfCurrentException(E_FAIL);
    }

    dispatcher_.StartDocument();
    try {
        Parse(*page);
    } catch (...) {
        // Drops the dispatcher's pointer to a lexer that is gone by now and marks the import as
        // failed, so that EndDocument abandons the book.
        dispatcher_.EndParse(/*completed=*/false);
    }
    dispatcher_.EndDocument();
    return dispatcher_.IsOk() ? S_OK : E_FAIL;
}

void KHtmlDispathRunner::Parse(IStream& page) {
    if (const std::string sourceUrl = ReadSourceUrl(page); !sourceUrl.empty())
        dispatcher_.SetBaseUrl(Utf8ToWide(sourceUrl));
    else if (source_.kind == MediumKind::File)
        dispatcher_.SetBaseUrl(source_.path);

    ThrowIfFailed(page.Seek(static_cast<int64_t>(FindPageStart(page)), STREAM_SEEK_SET, nullptr));
    // Held in a variable because EndParse still asks the lexer for unsent content.
    const std::unique_ptr<HtmlLexer> lexer = ParseHtmlStream(page, HtmlEncoding::Utf8, nullptr, &dispatcher_);
    dispatcher_.EndParse(/*completed=*/true);
}
