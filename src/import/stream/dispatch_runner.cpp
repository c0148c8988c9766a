#include "import/stream/dispatch_runner.h"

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

    dispatcher_.StartDocument();
    try {
        Parse(*page);
    } catch (...) {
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
    const std::unique_ptr<HtmlLexer> lexer = ParseHtmlStream(page, HtmlEncoding::Utf8, nullptr, &dispatcher_);
    dispatcher_.EndParse(/*completed=*/true);
}
