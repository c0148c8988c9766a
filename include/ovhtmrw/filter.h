#pragma once

// The functions that libovhtmrw.so exports. Calls must not overlap: one import or export at a time.

#include "ovhtmrw/ref_counted.h"
#include "win32/stream.h"

struct IKBook;
struct IKElementHandler;
class RFDocument;

// The host's registry of file formats.
struct IFilterHost : IUnknown {
    virtual HRESULT RegisterFormat(uint32_t formatId, const char16_t* shortName, uint32_t kind, uint32_t abilities,
                                   const char16_t* filePatterns, const char16_t* displayName) = 0;
};

enum class MediumKind : uint32_t { MemoryBlock = 1, File = 2, Stream = 4 };

// Where a page is read from or written to. The block, path or stream stays the caller's.
struct FilterMedium {
    MediumKind kind;
    union {
        HGLOBAL block;
        const char16_t* path;
        IStream* stream;
    };
    // STGM_ flags, for a file that is written.
    DWORD mode = 0;
    uint32_t reserved[2] = {};

    static FilterMedium OfBlock(HGLOBAL block) { return {.kind = MediumKind::MemoryBlock, .block = block}; }
    static FilterMedium OfStream(IStream* stream) { return {.kind = MediumKind::Stream, .stream = stream}; }
    static FilterMedium OfFile(const char16_t* path, DWORD mode = 0) {
        return {.kind = MediumKind::File, .path = path, .mode = mode};
    }
};

// What _trfm_ss_HtmlImport yields. Any other value acts as ModelWithVml.
enum class ImportMode : int32_t {
    // The repaired HTML document, its tables prepared for the presentation application.
    Presentation = 0,
    // The spreadsheet model, without the VML of conditional comments.
    Model = 1,
    ModelWithVml = 2,
};

// The plug-in's life: register, initialise, any number of other calls, terminate.
OV_API HRESULT filterpluginRegister(IFilterHost* host);
OV_API HRESULT filterpluginInitialize(uint32_t reserved);
OV_API HRESULT filterpluginTerminate();

// Opens a web page or an MHT archive, given as a file, into the workbook.
OV_API HRESULT filterpluginBuiltinImport(uint32_t formatId, uint32_t reserved, const FilterMedium* source,
                                         IKBook* book);

// Always E_NOTIMPL: workbooks are saved through the exporter that CreateOVObject makes.
OV_API HRESULT filterpluginBuiltinExport(uint32_t, uint32_t, uint32_t, uint32_t);
OV_API HRESULT CreateOVObject(const CLSID& classId, const IID& interfaceId, void** object);

// Reads a page into a document that the caller owns. The optional colours replace those of the default palette.
OV_API HRESULT _trfm_ss_HtmlImport(const FilterMedium* source, RFDocument** document, ImportMode mode,
                                   const COLORREF* paletteColors, int count);

// Gives an empty document and the root of the element handlers that fill it; the caller owns both.
OV_API HRESULT _trfm_ss_GetHtmlDOMHandler(IKElementHandler** handler, RFDocument** document);

// Writes a document as clipboard HTML. The target must be seekable. A failing stream throws RudException.
OV_API HRESULT _trfm_ss_WriteHtml(const FilterMedium* target, RFDocument* document);

// Gives up the reference that came with a document. To a host, a document is only its RefCounted base.
struct DocumentDeleter {
    void operator()(RFDocument* document) const { reinterpret_cast<RefCounted*>(document)->Release(); }
};
using OwnedDocument = std::unique_ptr<RFDocument, DocumentDeleter>;
