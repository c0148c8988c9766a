// From a file to the host's workbook: an archive is unpacked first, then its page is imported and committed.

#include "base/check.h"
#include "base/io/temp_folder.h"
#include "base/objects/host_objects.h"
#include "entry/streaming_import.h"
#include "import/book/book_writer.h"
#include "import/book/value_recognition.h"
#include "import/road/document_road.h"
#include "mht/mht_unpacker.h"
#include "nvo/streams.h"
#include "ovhtmrw/filter.h"
#include "parser/decode/encoding_detection.h"
#include "win32/screen.h"

namespace {

constexpr uint32_t kEncodingProbeBytes = 2048;

// A developer who creates this file is told which road each import takes.
constexpr char16_t kMarkerFile[] = u"C:\\4F7A2B91D06E35C8F1A94B2E7D603C5F";
constexpr char16_t kMessageCaption[] = u"OV导入HTML";
constexpr char16_t kStreamingRoadEnded[] = u"新流程完毕!";
constexpr char16_t kDocumentRoadBegins[] = u"旧流程开始!";

// The file to import and, when it came out of an archive, the folder that was unpacked.
struct PageFile {
    const char16_t* path;
    WStringView archiveFolder;
};

// The document road: the whole page becomes a spreadsheet model, and the model is written into the host.
class DocumentImport {
public:
    DocumentImport(const PageFile& page, IKBookImporter& importer) : page_(page), importer_(importer) {}

    HRESULT BuildModel() {
        const HRESULT built =
            ImportHtml(FilterMedium::OfFile(page_.path), {.archiveFolder = page_.archiveFolder}, model_);
        if (FAILED(built) || !model_)
            return built == E_OUTOFMEMORY ? built : E_FAIL;
        SsBook* book = NodeCast<SsBook>(model_->FindChild(SsBook::kId));
        if (book && !book->excelNamespace)
            RecogniseCellValues(*book);
        return S_OK;
    }

    void WriteModel() {
        if (model_->GetBasePath().empty())
            model_->SetBasePath(WideToLocal(page_.path));
        KSsBookWriter(*model_, importer_, page_.path).Write();
    }

private:
    PageFile page_;
    IKBookImporter& importer_;
    RefPtr<RFDocument> model_;
};

HRESULT RunDocumentImport(const PageFile& page, IKBookImporter& importer) {
    try {
        DocumentImport import(page, importer);
        const HRESULT built = import.BuildModel();
        if (SUCCEEDED(built))
            import.WriteModel();
        return built;
    } catch (...) {
        return FailureOfCurrentException(E_FAIL);
    }
}

HRESULT ImportHtmlFile(const PageFile& page, IKBookImporter& importer) {
    const bool reportsRoad = _XIsFileExist(kMarkerFile);
    const bool streamed = SUCCEEDED(TryStreamingImport(page.path, importer));
    if (reportsRoad)
        MessageBoxW(streamed ? kStreamingRoadEnded : kDocumentRoadBegins, kMessageCaption);
    return streamed ? S_OK : RunDocumentImport(page, importer);
}

HRESULT ImportIntoBook(IKBook& book, const PageFile& page) {
    KComPtr<IKBookImporter> importer;
    CreateBookImporter(importer.Put());
    ov::BookOptionWord* options = nullptr;
    if (!importer || FAILED(importer->Init(&book)) || FAILED(book.GetOptionWord(&options)))
        return E_UNEXPECTED;
    options->flags |= ov::BookOptionWord::kRecalculateOnLoad | ov::BookOptionWord::kImported;
    options->origin = ov::BookOptionWord::kHtmlOrigin;

    const HRESULT imported = ImportHtmlFile(page, *importer);
    return SUCCEEDED(imported) ? importer->Commit() : imported;
}

HRESULT UnpackAndImport(IKBook& book, const char16_t* path, const WString& folder) {
    const auto unpacker = CreateMhtUnpacker();
    HRESULT result = unpacker->Init(path, folder.c_str(), GuessFileEncoding(path, nullptr, kEncodingProbeBytes));
    if (SUCCEEDED(result))
        result = unpacker->Unpack();
    if (SUCCEEDED(result))
        result = unpacker->GetMainFile() ? ImportIntoBook(book, {unpacker->GetMainFile(), folder}) : E_FAIL;
    if (SUCCEEDED(result))
        unpacker->Cleanup();
    return result;
}

HRESULT ImportArchive(IKBook& book, const char16_t* path) {
    std::optional<TempFolder> folder = TempFolder::Create();
    if (!folder)
        return E_FAIL;
    const HRESULT result = UnpackAndImport(book, path, folder->Path());
    // What could be unpacked of a damaged archive may be all that its owner can still save.
    if (FAILED(result))
        folder->Keep();
    return result;
}

}  // namespace

HRESULT filterpluginBuiltinImport(uint32_t /*formatId*/, uint32_t /*reserved*/, const FilterMedium* source,
                                  IKBook* book) {
    if (!source || !book)
        return E_INVALIDARG;
    if (source->kind != MediumKind::File || !source->path)
        return E_UNEXPECTED;
    try {
        const HRESULT isArchive = IsMhtFile(source->path);
        if (FAILED(isArchive))
            return isArchive;
        return isArchive == S_OK ? ImportArchive(*book, source->path) : ImportIntoBook(*book, {source->path});
    } catch (...) {
        return E_UNEXPECTED;
    }
}
