#include "entry/streaming_import.h"

#include "base/io/memory_blocks.h"
#include "base/names/name_tables.h"
#include "base/objects/host_objects.h"
#include "entry/html_import.h"
#include "import/stream/dispatch_runner.h"
#include "import/stream/give_up_lookahead.h"
#include "win32/file_system.h"

namespace {

class KOVModuleCreateHelper final : public IOVModuleCreateHelper {
public:
    HRESULT CreateSheetView(IKSheetView** view) override { return CreateView(view); }
    HRESULT QuerySheetView(IUnknown* object, IKSheetView** view) override { return QueryView(object, view); }
    HRESULT CreateBookView(IKBookView** view) override { return CreateView(view); }
    HRESULT QueryBookView(IUnknown* object, IKBookView** view) override { return QueryView(object, view); }
    HRESULT CreateRange(RangeList** ranges) override { return CreateRangeList(ranges); }

private:
    template <class View>
    static HRESULT CreateView(View** view) {
        return _appcore_CreateObject(View::kClassId, View::kIid, reinterpret_cast<void**>(view));
    }

    template <class View>
    static HRESULT QueryView(IUnknown* object, View** view) {
        return object->QueryInterface(View::kIid, reinterpret_cast<void**>(view));
    }
};

// The page is UTF-8, and its links are found from where the streamed page lies.
RefPtr<RFDocument> ReadHead(std::string_view page, WStringView baseUrl) {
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

}  // namespace

HRESULT TryStreamingImport(const char16_t* path, IKBookImporter& importer) {
    if (!path || GetFileSize(path).value_or(0) <= kStreamingThreshold)
        return E_FAIL;
    const GiveUpLookahead lookahead(path);
    return RunStreamingImport(FilterMedium::OfFile(path), importer, &lookahead.GivesUp());
}

HRESULT RunStreamingImport(const FilterMedium& source, IKBookImporter& importer,
                           const std::atomic<bool>* lookaheadGivesUp) {
    const LibraryCall call;
    KOVModuleCreateHelper factory;
    return KHtmlDispathRunner(source, factory, importer, ReadHead, lookaheadGivesUp).Run();
}
