// The exports through which a host saves a workbook and copies a range.

#include "base/names/name_tables.h"
#include "nvo/streams.h"
#include "writer/clipboard/document_handler.h"
#include "writer/html_clip_expoter/workbook.h"
#include "writer/page/serializer.h"
#include "writer/page/write_templates.h"

namespace {

constexpr size_t kOutputBufferSize = 16384;

HRESULT OpenTarget(const FilterMedium& target, KComPtr<IStream>& stream) {
    // Stands for a target of an unknown kind and for a null block or path.
    HRESULT result = E_FAIL;
    // The `false` keeps the memory block from being freed with the stream, so it remains the
    // caller's.
    if (target.kind == MediumKind::MemoryBlock && target.block)
        result = CreateStreamOnHGlobal(target.block, false, stream.Put());
    else if (target.kind == MediumKind::File && target.path)
        result = _XCreateStreamOnFile(target.path, target.mode, stream.Put());
    else if (target.kind == MediumKind::Stream)
        stream = target.stream;
    // The stream decides, not the code: a null stream in the target, or a success code that
    // brought no stream, still ends as E_FAIL.
    if (stream)
        return S_OK;
    return FAILED(result) ? result : E_FAIL;
}

}  // namespace

HRESULT CreateOVObject(const CLSID& classId, const IID&, void** object) {
    if (!object)
        return E_INVALIDARG;
    if (classId != kHtmlExporterClass)
        return E_NOTIMPL;
    // Running out of memory is reported as a result code, and `*object` is then left unwritten.
    try {
        KComPtr<IKFilterMediaInit> exporter = rud::MakeObject<per_imp::ov_html::KExpHtmlWorkbook>();
        *object = exporter.Detach();
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT _trfm_ss_GetHtmlDOMHandler(IKElementHandler** handler, RFDocument** document) {
    if (!handler || !document)
        return E_INVALIDARG;
    // Both objects stay in smart pointers until the root has its context. The caller then receives
    // one reference to each, and the document is still empty.
    RefPtr<RFDocument> emptyDocument = MakeRef<RFDocument>();
    KComPtr<KOvDocumentHandler> root = rud::MakeObject<KOvDocumentHandler>();
    root->SetContext(emptyDocument.Get(), std::make_shared<ElementHandlerContext>());
    *handler = root.Detach();
    *document = emptyDocument.Detach();
    return S_OK;
}

HRESULT _trfm_ss_WriteHtml(const FilterMedium* target, RFDocument* document) {
    if (!target || !document)
        return E_FAIL;
    const LibraryCall call;

    TsfmConfig templates;
    // The templates must run before WriteHtmlTree, which writes the same document.
    BuildHtmlWriteTemplates(templates);
    RunTemplates(*document, templates);

    KComPtr<IStream> stream;
    if (const HRESULT result = OpenTarget(*target, stream); FAILED(result))
        return result;
    BufferedStream out(stream.Get(), kOutputBufferSize);
    // The state only points to the buffer and the document, so both must outlive it.
    HtmlWriteState state{.out = &out, .doc = document};
    if (const HRESULT result = WriteHtmlTree(state); FAILED(result))
        return result;
    // Reached only when the whole tree was written without failure.
    WriteClipboardHeader(state);
    return S_OK;
}
